#!/usr/bin/env bash
# Builds the C and C++ libraries the Windows build links (SDL2 and its image, font and sound
# libraries, FreeType, HarfBuzz, GoogleTest for the tests under Wine) from Debian's source
# packages with MinGW-w64, as static libraries, into a cache outside the checkout; adds the
# header-only JSON library. The cache folder is named after the library and compiler
# versions, so a new version builds afresh and an unchanged one is reused. Prints the
# installed prefix on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

cache_root="${CAKECAFE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cakecafe-windows}"
jobs="${CAKECAFE_WINDOWS_JOBS:-${JOBS:-$(nproc)}}"
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz)

source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}
installed_version() {
  dpkg-query -W -f='${Version}' "$1"
}

key="mingw-$(installed_version g++-mingw-w64-x86-64-posix)"
key+="_gtest-$(installed_version googletest)_json-$(installed_version nlohmann-json3-dev)"
for s in "${sources[@]}"; do
  v="$(source_version "$s")"
  [ -n "$v" ] || { echo "No source package $s: is a deb-src entry for bookworm main set?" >&2; exit 1; }
  key+="_${s}-${v}"
done
key+="_$(cat "$here/toolchain.cmake" "$0" | sha256sum | cut -c1-8)"
key="$(printf '%s' "$key" | tr -c 'A-Za-z0-9._-' '_')"
# The folder name stays short: a readable prefix and a digest of the versions.
dir="$cache_root/libs-$(printf '%s' "$key" | sha256sum | cut -c1-16)"
prefix="$dir/prefix"

if [ -f "$dir/done" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$dir/src" "$prefix"
printf '%s\n' "$key" >"$dir/versions"
log="$dir/build.log"
echo "Building the Windows libraries into $dir (log: $log)" >&2

cd "$dir/src"
for s in "${sources[@]}"; do
  compgen -G "$s-[0-9]*/" >/dev/null || apt-get source -qq "$s" >>"$log" 2>&1
done

export CAKECAFE_WINDOWS_PREFIX="$prefix"
# Builds and installs one source folder (unless an earlier run did), then CMake options.
build() {
  local src="$1"; shift
  [ -f "$src/build-windows/installed" ] && return
  cmake -S "$src" -B "$src/build-windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$src/build-windows" -j"$jobs" >>"$log" 2>&1
  cmake --install "$src/build-windows" >>"$log" 2>&1
  touch "$src/build-windows/installed"
}
configure() {
  local src; src="$(echo "$1"-[0-9]*/)"; shift
  build "$src" "$@"
}
step() { echo "  $1 ($(date +%T))" >&2; }

step SDL2
configure libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

step FreeType
configure freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

step HarfBuzz
configure harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF

# PNG through the built-in decoder (and miniz for writing): no libpng or zlib to carry.
step SDL2_image
configure libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

step SDL2_ttf
configure libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

# Ogg Vorbis through the built-in decoder, linked in: nothing is loaded at run time, so the
# music cannot go missing with a library.
step SDL2_mixer
configure libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF

step GoogleTest
[ -d googletest ] || cp -r /usr/src/googletest googletest
build googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF

step JSON
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# The licences of what the program carries linked in: each source package's copyright file,
# and those of the compiler's run-time parts (libstdc++, winpthreads).
step licences
mkdir -p "$prefix/licences"
for s in "${sources[@]}"; do
  cp "$(echo "$s"-[0-9]*/)debian/copyright" "$prefix/licences/$s.txt"
done
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$prefix/licences/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$prefix/licences/mingw-w64.txt"

touch "$dir/done"
echo "$prefix"
