#!/usr/bin/env bash
# ./play started from another folder runs the game in that folder: the paths it is given
# relative to it (--script, --data-dir, --font, --log, --screenshot and a script's screenshot)
# are read and written there, and nothing lands in the checkout.
# Usage: play_test.sh PROGRAM (the built game). ./play and setup.sh are copied into a scratch
# checkout whose project only links PROGRAM in as its game, so ./play builds nothing new.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checkout="$work/checkout"
mkdir -p "$checkout"
cp "$root/play" "$root/setup.sh" "$checkout/"
cat >"$checkout/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(GameBuiltElsewhere LANGUAGES NONE)
file(MAKE_DIRECTORY "\${CMAKE_BINARY_DIR}/app")
file(CREATE_LINK "$game" "\${CMAKE_BINARY_DIR}/app/cakecafe" SYMBOLIC)
CMAKE

# The caller's folder: a data folder whose settings choose English, which the script waits
# for, and the system's CJK font under a name of its own.
caller="$work/caller"
mkdir -p "$caller/rel/saves"
printf '{"language": "en"}\n' >"$caller/rel/saves/settings.json"
ln -s "$(fc-match -f '%{file}' 'sans:lang=zh-cn')" "$caller/rel/font.ttf"
cat >"$caller/rel/menu.script" <<'SCRIPT'
wait-text bNewGame "New game" 5
screenshot rel/scripted.png
quit
SCRIPT

failures=0
if (cd "$caller" && "$checkout/play" --headless --data-dir rel/saves --font rel/font.ttf \
      --script rel/menu.script --log rel/game.log --screenshot rel/last.png) >"$work/out" 2>&1; then
  echo "ok: ./play ran from another folder"
else
  echo "FAIL: ./play from another folder failed"
  cat "$work/out"
  failures=$((failures + 1))
fi
for file in scripted.png last.png game.log; do
  if [ -s "$caller/rel/$file" ]; then
    echo "ok: rel/$file is in the caller's folder"
  else
    echo "FAIL: no rel/$file in the caller's folder"
    failures=$((failures + 1))
  fi
done
if [ -e "$checkout/rel" ]; then
  echo "FAIL: the run wrote into the checkout: $(ls "$checkout/rel")"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
