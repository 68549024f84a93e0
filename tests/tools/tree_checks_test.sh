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

[ "$failures" -eq 0 ]
