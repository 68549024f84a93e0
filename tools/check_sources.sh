#!/usr/bin/env bash
# Usage: check_sources.sh [ROOT] (default: the tree it lives in).
# Fails when a .cpp file of the tree is named in no CMakeLists.txt: the source lists are
# explicit, so a file left out would silently not be built.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

missing=0
while IFS= read -r file; do
  name=$(basename "$file")
  dir=$(dirname "$file")
  listed=false
  # A file is listed in the CMakeLists.txt of its folder or of a folder above it.
  while :; do
    if [ -f "$dir/CMakeLists.txt" ] && grep -q "$name" "$dir/CMakeLists.txt"; then
      listed=true
      break
    fi
    [ "$dir" = . ] && break
    dir=$(dirname "$dir")
  done
  if [ "$listed" = false ]; then
    echo "$file: not in any source list"
    missing=$((missing + 1))
  fi
done < <(git ls-files --cached --others --exclude-standard '*.cpp')

if [ "$missing" -gt 0 ]; then
  echo "source check: $missing file(s) in no CMakeLists.txt"
  exit 1
fi
echo "source check: every .cpp file is in a source list"
