#!/usr/bin/env bash
# Usage: check_layers.sh [ROOT] (default: the tree it lives in).
# Fails when a source file includes a folder above its own in the layer order, when the
# engine core includes its platform backends or a system's own headers (POSIX, Emscripten,
# Windows) or branches on the browser build, or when SDL is included outside engine/platform.
# The order is the one ARCHITECTURE.md describes; tests/ and bench/ sit on top of everything.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(engine widgets audio state rules shopday screens planning scenes app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

faults=0
for layer in "${layers[@]}"; do
  own=$(rank "$layer")
  while IFS=: read -r file line include; do
    target=${include%%/*}
    r=$(rank "$target")
    if [ "$r" -gt "$own" ]; then
      echo "$file:$line: $layer/ may not include $include (${target}/ is above it)"
      faults=$((faults + 1))
    fi
  done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$layer" --include='*.h' --include='*.cpp' |
           sed -E 's/#include "([^"]+)"/\1/')
done

while IFS= read -r hit; do
  echo "$hit: the engine core may not include its platform backends"
  faults=$((faults + 1))
done < <(grep -rnE '^#include "engine/platform/' engine --include='*.h' --include='*.cpp' |
         grep -v '^engine/platform/' | cut -d: -f1,2)

# The core's system calls go through engine/platform (engine/file_system.h), so that it builds
# for any system; the C++ standard library's headers are the core's only system ones.
system_headers='unistd|fcntl|dirent|dlfcn|glob|grp|libgen|poll|pthread|pwd|sched|semaphore|'
system_headers+='spawn|strings|syslog|termios|utime|emscripten|windows'
while IFS= read -r hit; do
  echo "$hit: the engine core makes its system calls through engine/platform"
  faults=$((faults + 1))
done < <(grep -rnE "^#include <(($system_headers)\.h|(sys|arpa|netinet|emscripten)/)" engine \
           --include='*.h' --include='*.cpp' | grep -v '^engine/platform/' | cut -d: -f1,2)

while IFS= read -r hit; do
  echo "$hit: the engine core does not branch on the browser build (engine/platform does)"
  faults=$((faults + 1))
done < <(grep -rnE '__EMSCRIPTEN__' engine --include='*.h' --include='*.cpp' |
         grep -v '^engine/platform/' | cut -d: -f1,2)

while IFS= read -r hit; do
  echo "$hit: SDL is included only under engine/platform"
  faults=$((faults + 1))
done < <(grep -rnE '^#include [<"]SDL' engine widgets audio state rules shopday screens planning \
           scenes app --include='*.h' --include='*.cpp' | grep -v '^engine/platform/' | cut -d: -f1,2)

# The synthesiser is a build tool of its own and knows nothing of the game.
while IFS= read -r hit; do
  echo "$hit: the synthesiser includes only its own files"
  faults=$((faults + 1))
done < <(grep -rnE '^#include "' assets --include='*.h' --include='*.cpp' |
         grep -v '#include "assets/' | cut -d: -f1,2)

if [ "$faults" -gt 0 ]; then
  echo "layer check: $faults include(s) against the layer order"
  exit 1
fi
echo "layer check: every include points down the layer order"
