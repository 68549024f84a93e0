#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2 and its image, font and sound
# libraries, FreeType, HarfBuzz) from Debian's source packages with Emscripten, as static
# libraries, into a cache outside the checkout. The cache folder is named after the library
# and compiler versions, so a new version builds afresh and an unchanged one is reused.
# Prints the installed prefix on its last line.
set -euo pipefail

cache_root="${CAKECAFE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cakecafe-web}"
jobs="${CAKECAFE_WEB_JOBS:-6}"
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz)

source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

key="emscripten-$(dpkg-query -W -f='${Version}' emscripten)"
for s in "${sources[@]}"; do
  v="$(source_version "$s")"
  [ -n "$v" ] || { echo "No source package $s: is a deb-src entry for bookworm main set?" >&2; exit 1; }
  key+="_${s}-${v}"
done
key="$(printf '%s' "$key" | tr -c 'A-Za-z0-9._-' '_')"
# The folder name stays short: a readable prefix and a digest of the versions.
dir="$cache_root/libs-$(printf '%s' "$key" | sha256sum | cut -c1-16)"
prefix="$dir/prefix"

# Each library's copyright file (Debian's, from its source package) beside the libraries, for
# the site's LIBRARY-LICENSES.txt; kept up to date in a cache built before they were copied.
copy_licences() {
  mkdir -p "$prefix/share/licences"
  for s in "${sources[@]}"; do
    local file; file="$(echo "$dir/src/$s"-[0-9]*/debian/copyright)"
    [ -f "$file" ] && cp "$file" "$prefix/share/licences/$s"
  done
  return 0
}

if [ -f "$dir/done" ]; then
  copy_licences
  echo "$prefix"
  exit 0
fi

mkdir -p "$dir/src" "$prefix"
printf '%s\n' "$key" >"$dir/versions"
log="$dir/build.log"
echo "Building the web libraries into $dir (log: $log)" >&2

cd "$dir/src"
for s in "${sources[@]}"; do
  compgen -G "$s-[0-9]*/" >/dev/null || apt-get source -qq "$s" >>"$log" 2>&1
done

flags="-O2"
# Builds and installs one source package (unless an earlier run did), then CMake options.
configure() {
  local src; src="$(echo "$1"-[0-9]*/)"; shift
  [ -f "$src/build-web/installed" ] && return
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$src/build-web" -j"$jobs" >>"$log" 2>&1
  cmake --install "$src/build-web" >>"$log" 2>&1
  touch "$src/build-web/installed"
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

step SDL2_image
configure libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

step SDL2_ttf
configure libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

step SDL2_mixer
configure libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF

copy_licences
touch "$dir/done"
echo "$prefix"
