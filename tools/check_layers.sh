#!/usr/bin/env bash
# Usage: check_layers.sh [ROOT] (default: the tree it lives in).
# Fails when a source file includes a folder above its own in the layer order, when a quoted
# include is not written from the source root ("engine/object.h"), when the engine core
# includes its platform backends or a system's own headers (POSIX, Emscripten, Windows) or
# branches on the browser build, or when SDL is included outside engine/platform. The order
# is the root CMakeLists.txt's CAKECAFE_LAYERS, whose include folders make the compiler refuse
# the same includes; this check is the quick one, and the only one for the spelling (an
# include relative to the including file is found beside it, past those folders). tests/,
# bench/ and fuzz/ sit on top of everything.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

read -ra layers < <(sed -n 's/^set(CAKECAFE_LAYERS \(.*\))$/\1/p' CMakeLists.txt)
if [ ${#layers[@]} -eq 0 ]; then
  echo "layer check: no set(CAKECAFE_LAYERS ...) in CMakeLists.txt"
  exit 1
fi
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}
directive='[[:space:]]*#[[:space:]]*include[[:space:]]*'
include="^$directive"

faults=0
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  own=$(rank "$layer")
  while IFS=: read -r file line included; do
    target=${included%%/*}
    r=$(rank "$target")
    if [ "$included" = "$target" ] || [ "$r" -lt 0 ]; then
      echo "$file:$line: \"$included\" is not written from the source root"
      faults=$((faults + 1))
    elif [ "$r" -gt "$own" ]; then
      echo "$file:$line: $layer/ may not include $included (${target}/ is above it)"
      faults=$((faults + 1))
    fi
  done < <(grep -srnoE "$include\"[^\"]+\"" "$layer" --include='*.h' --include='*.cpp' |
           sed -E 's/:[^:"]*"([^"]+)"$/:\1/')
done

while IFS= read -r hit; do
  echo "$hit: the engine core may not include its platform backends"
  faults=$((faults + 1))
done < <(grep -srnE "$include\"engine/platform/" engine --include='*.h' --include='*.cpp' |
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
done < <(grep -srnE "${include}[<\"]SDL" "${layers[@]}" --include='*.h' --include='*.cpp' |
         grep -v '^engine/platform/' | cut -d: -f1,2)

# The synthesiser is a build tool of its own and knows nothing of the game.
while IFS= read -r hit; do
  echo "$hit: the synthesiser includes only its own files"
  faults=$((faults + 1))
done < <(grep -srnE "$include\"" assets --include='*.h' --include='*.cpp' |
         grep -vE "^[^:]+:[0-9]+:$directive\"assets/" | cut -d: -f1,2)

if [ "$faults" -gt 0 ]; then
  echo "layer check: $faults include(s) against the layer order"
  exit 1
fi
echo "layer check: every include points down the layer order"
