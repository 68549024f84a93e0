#!/usr/bin/env bash
# Usage: check_sources.sh [ROOT] (default: the tree it lives in).
# Fails when a .cpp file of the tree is named in no CMakeLists.txt: the source lists are
# explicit, so a file left out would silently not be built. A file is named by its whole path
# as CMake reads it: relative to the folder of the CMakeLists.txt, or from
# ${CMAKE_SOURCE_DIR} or ${CMAKE_CURRENT_SOURCE_DIR}; comments do not count.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Every .cpp path the CMakeLists.txt files name, from the root.
listed=$(
  git ls-files --cached --others --exclude-standard 'CMakeLists.txt' '*/CMakeLists.txt' |
  while IFS= read -r lists; do
    dir=$(dirname "$lists")
    { sed 's/#.*//' "$lists" | grep -oE '[^][:space:]()"]+\.cpp' || true; } |
    while IFS= read -r name; do
      case $name in
        '${CMAKE_SOURCE_DIR}/'*) path=${name#'${CMAKE_SOURCE_DIR}/'} ;;
        '${CMAKE_CURRENT_SOURCE_DIR}/'*) path=$dir/${name#'${CMAKE_CURRENT_SOURCE_DIR}/'} ;;
        '$'*) continue ;;  # made in the build tree
        *) path=$dir/$name ;;
      esac
      echo "$path"
    done
  done | xargs -r -d '\n' realpath -ms --relative-to=. | sort -u
)

missing=0
while IFS= read -r file; do
  if ! grep -qxF "$file" <<<"$listed"; then
    echo "$file: not in any source list"
    missing=$((missing + 1))
  fi
done < <(git ls-files --cached --others --exclude-standard '*.cpp')

if [ "$missing" -gt 0 ]; then
  echo "source check: $missing file(s) in no CMakeLists.txt"
  exit 1
fi
echo "source check: every .cpp file is in a source list"
