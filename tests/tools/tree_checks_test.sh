#!/usr/bin/env bash
# The tree checks pass on the real tree and fail on a small tree with each kind of fault.
set -uo pipefail
tools="$(cd "$(dirname "$0")/../../tools" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect pass|fail DESCRIPTION COMMAND...
  local want=$1 what=$2
  shift 2
  if "$@" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: expected $want, got $got"
    cat "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

# A tiny tree: two layers in order, each listing its one source.
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/engine" "$work/tree/state"
  git -C "$work/tree" init -q
  printf 'set(CAKECAFE_LAYERS engine state)\n' >"$work/tree/CMakeLists.txt"
  printf '#pragma once\n' >"$work/tree/engine/clock.h"
  printf '#include "engine/clock.h"\n' >"$work/tree/engine/clock.cpp"
  printf 'add_library(e clock.cpp)\n' >"$work/tree/engine/CMakeLists.txt"
  printf '#include "engine/clock.h"\n' >"$work/tree/state/game.cpp"
  printf 'add_library(s game.cpp)\n' >"$work/tree/state/CMakeLists.txt"
}

expect pass "the real tree's includes" "$tools/check_layers.sh" "$root"
expect pass "the real tree's source lists" "$tools/check_sources.sh" "$root"

tree
expect pass "a small tree in order" "$tools/check_layers.sh" "$work/tree"
expect pass "a small tree fully listed" "$tools/check_sources.sh" "$work/tree"

tree
printf '#include "state/game.h"\n' >>"$work/tree/engine/clock.cpp"
expect fail "an include that points up" "$tools/check_layers.sh" "$work/tree"

tree
printf 'set(CAKECAFE_LAYERS state engine)\n' >"$work/tree/CMakeLists.txt"
expect fail "an include that points up in the build's order" "$tools/check_layers.sh" "$work/tree"

tree
printf '#include "clock.h"\n' >>"$work/tree/engine/clock.cpp"
expect fail "an include beside the including file" "$tools/check_layers.sh" "$work/tree"

tree
printf '#include "../state/game.h"\n' >>"$work/tree/engine/clock.cpp"
expect fail "an include that climbs out of its folder" "$tools/check_layers.sh" "$work/tree"

tree
mkdir -p "$work/tree/engine/platform"
printf '#include "engine/platform/window.h"\n' >>"$work/tree/engine/clock.cpp"
expect fail "the engine core including its backends" "$tools/check_layers.sh" "$work/tree"

for header in unistd.h fcntl.h sys/stat.h emscripten.h emscripten/html5.h; do
  tree
  printf '#include <%s>\n' "$header" >>"$work/tree/engine/clock.cpp"
  expect fail "the engine core including <$header>" "$tools/check_layers.sh" "$work/tree"
done

tree
printf '#ifdef __EMSCRIPTEN__\n#endif\n' >>"$work/tree/engine/clock.h"
expect fail "the engine core branching on the browser build" "$tools/check_layers.sh" "$work/tree"

tree
mkdir -p "$work/tree/engine/platform"
printf '#include <unistd.h>\n#ifdef __EMSCRIPTEN__\n#include <emscripten.h>\n#endif\n' \
  >"$work/tree/engine/platform/files.cpp"
printf '#include <cstdio>\n' >>"$work/tree/engine/clock.cpp"
printf 'add_library(e clock.cpp platform/files.cpp)\n' >"$work/tree/engine/CMakeLists.txt"
expect pass "system headers under engine/platform, the standard library's in the core" \
  "$tools/check_layers.sh" "$work/tree"

tree
printf '#include <SDL.h>\n' >>"$work/tree/state/game.cpp"
expect fail "SDL outside the platform backends" "$tools/check_layers.sh" "$work/tree"

tree
printf 'int x;\n' >"$work/tree/state/forgotten.cpp"
expect fail "a source in no list" "$tools/check_sources.sh" "$work/tree"

# A source counts as listed only by its whole path from its CMakeLists.txt.
tree
mkdir -p "$work/tree/state/rules"
printf 'int y;\n' >"$work/tree/state/rules/game.cpp"
expect fail "a source whose name is listed in another folder" "$tools/check_sources.sh" "$work/tree"
printf 'add_library(r rules/game.cpp)\n' >>"$work/tree/state/CMakeLists.txt"
expect pass "a source listed by its path below the list's folder" "$tools/check_sources.sh" "$work/tree"

tree
printf 'int z;\n' >"$work/tree/state/old_game.cpp"
printf '# old_game.cpp went into game.cpp\n' >>"$work/tree/state/CMakeLists.txt"
expect fail "a source named only in a comment" "$tools/check_sources.sh" "$work/tree"

tree
printf 'add_executable(f "${CMAKE_SOURCE_DIR}/state/game.cpp")\n' >"$work/tree/CMakeLists.txt"
rm "$work/tree/state/CMakeLists.txt"
expect pass "a source listed from the source root" "$tools/check_sources.sh" "$work/tree"

# The game's own app/ list, once as it is and once without main.cpp, whose name is the end
# of browser_main.cpp's.
rm -rf "$work/app"
mkdir -p "$work/app/app"
git -C "$work/app" init -q
cp "$root"/app/CMakeLists.txt "$root"/app/*.cpp "$work/app/app/"
expect pass "app/'s source list" "$tools/check_sources.sh" "$work/app"
sed -i -E 's/(^|[ (])main\.cpp/\1/' "$work/app/app/CMakeLists.txt"
expect fail "app/'s source list without main.cpp" "$tools/check_sources.sh" "$work/app"

[ "$failures" -eq 0 ]
