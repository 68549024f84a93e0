#!/usr/bin/env bash
# Installs what the build needs on Debian (sudo when not root), then configures and builds.
# Sourced by ./play (the game alone, into build/) and ./test (the game, its tests and its
# benchmarks, into build-test/); each keeps its own folder, so neither rebuilds the other's:
#   source setup.sh [game|all] [extra cmake options...]
# The caller stays in its folder; build_dir names the folder that was built. JOBS sets the
# parallel build jobs (default: every core).
set -euo pipefail
checkout="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

what="${1:-game}"
shift || true

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
          libsdl2-mixer-dev libvorbis-dev libfontconfig-dev nlohmann-json3-dev fonts-wqy-microhei
          fontconfig)
if [ "$what" = all ]; then
  # Xvfb: the window tests draw on an X display of their own.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream clang xvfb
             xauth)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

if [ "$what" = all ]; then
  build_dir="$checkout/build-test"
  options=(-DCAKECAFE_TESTS=ON -DCAKECAFE_BENCH=ON)
else
  build_dir="$checkout/build"
  options=(-DCAKECAFE_TESTS=OFF -DCAKECAFE_BENCH=OFF)
fi
cmake -S "$checkout" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" "$@" \
  >/dev/null
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}"
