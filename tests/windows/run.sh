#!/usr/bin/env bash
# The Windows build (./windows --tests made build-windows/) under Wine, in a Wine prefix made
# for this run and removed after it, checked against the native program (NATIVE, default
# build-test/app/cakecafe):
#  - the unit tests built for Windows;
#  - --autoplay for seeds 1 to 3: the same output and the same save files, byte for byte;
#  - a day played in a save folder with a Chinese name, saving what the native program saves;
#  - killed before each disk step of a day's end, then started again: the three game files are
#    the whole set from before the day or the whole set it wrote, every time;
#  - the menu's music reaches the audio output (SDL's disk driver);
#  - the main menu drawn in a window on an X display (Xvfb): the screenshot shows a picture,
#    and the drawn pictures are kept in the local application-data folder;
#  - the zip, unpacked into a folder with a Chinese name, plays;
#  - the setup installs silently (Start menu, list of installed programs with version and
#    size), the installed game plays, the uninstaller leaves nothing but the saves (the drawn
#    pictures go with it).
# Prints the autoplay times under Wine and native.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="${NATIVE:-$root/build-test/app/cakecafe}"
build="$root/build-windows"
exe="$build/app/cakecafe.exe"
here="$root/tests/windows"
for f in "$native" "$exe"; do
  [ -x "$f" ] || { echo "windows checks: no $f (run ./windows --tests and build the native game)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/cakecafe-windows.XXXXXX")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { echo "  ok: $*"; }
fail() {
  echo "  FAILED: $*" >&2
  failures=$((failures + 1))
}
win() { wine "$@"; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

echo "Windows checks under Wine ($(wine --version)), prefix $WINEPREFIX"
start="$(now)"
wine wineboot --init >/dev/null 2>&1
wineserver -w
echo "  the prefix made in $(seconds "$start" "$(now)") s"

# --- The unit tests ---
if ctest --test-dir "$build" -j"${JOBS:-$(nproc)}" --output-on-failure >"$work/ctest.log" 2>&1; then
  pass "the unit tests under Wine ($(grep -o '[0-9]*% tests passed.*' "$work/ctest.log" | head -n 1))"
else
  cat "$work/ctest.log" >&2
  fail "the unit tests under Wine"
fi

# --- Autoplay, side by side ---
for seed in 1 2 3; do
  mkdir -p "$work/native-$seed" "$work/wine-$seed"
  t0="$(now)"
  "$native" --headless --autoplay --seed "$seed" --data-dir "$work/native-$seed" >"$work/native-$seed.txt" 2>/dev/null
  t1="$(now)"
  win "$exe" --headless --autoplay --seed "$seed" --data-dir "$work/wine-$seed" >"$work/wine-$seed.txt" 2>/dev/null
  t2="$(now)"
  times="native $(seconds "$t0" "$t1") s, Wine $(seconds "$t1" "$t2") s"
  if ! cmp -s "$work/native-$seed.txt" "$work/wine-$seed.txt"; then
    diff "$work/native-$seed.txt" "$work/wine-$seed.txt" | head -n 5 >&2 || true
    fail "autoplay seed $seed prints other bytes under Wine"
  elif ! diff -r "$work/native-$seed" "$work/wine-$seed" >&2; then
    fail "autoplay seed $seed saves other files under Wine"
  else
    pass "autoplay seed $seed: the same output and saves ($times)"
  fi
done

# A game at its fourth day, and the script of a day: all six placed, Start, a customer served,
# the day ended with the debug buttons, its summary shown.
write_set() {
  rm -rf "$1"
  mkdir -p "$1"
  printf '%s' '{"levelNum":4,"isNewGame":false,"haveReadTutorial":true}' >"$1/progress.json"
  printf '%s' '{"stamina":[6,6,6,6,6,6]}' >"$1/chars.json"
  printf '%s' '{"money":420,"ingredients":[1,2,3,4,5,6]}' >"$1/inventory.json"
}
{
  echo "wait-for bContinue 5"
  echo "tap bContinue"
  echo "wait-for wInitWnd 10"
  for i in 0 1 2 3 4 5; do printf 'tap bPositions%s\ntap bNeedAssign%s\ntap bConfirm\n' "$i" "$i"; done
  printf 'tap bStartGame\nwait 0.2\ntap bAddCustomer\ntap bComplete\nwait-for wSummary 5\nquit\n'
} >"$work/day.script"
game_files() { for f in chars.json inventory.json progress.json; do cat "$1/$f"; echo; done; }

# --- A day in a folder with a Chinese name ---
chinese="$work/存档"
write_set "$chinese"
write_set "$work/native-day"
"$native" --headless --debug --data-dir "$work/native-day" --script "$work/day.script" >/dev/null 2>&1
if ! win "$exe" --headless --debug --data-dir "$chinese" --script "$work/day.script" >"$work/day.log" 2>&1; then
  cat "$work/day.log" >&2
  fail "a day in the folder 存档 did not play"
elif [ "$(game_files "$chinese")" = "$(game_files "$work/native-day")" ] &&
     diff -r "$chinese" "$work/native-day" >&2 && grep -q '"levelNum":5' "$chinese/progress.json"; then
  pass "a day in the folder 存档 saves what the native program saves"
else
  fail "a day in the folder 存档 saved other files"
fi

# --- Killed before each disk step of a day's end ---
kill_dir="$work/kill"
write_set "$kill_dir"
before="$(game_files "$kill_dir")"
after="$(game_files "$chinese")"
kills=0 saw_before=0 saw_after=0 broken=0
for step in $(seq 1 100); do
  write_set "$kill_dir"
  status=0
  CAKECAFE_KILL_AT_STORAGE_STEP="$step" win "$exe" --headless --debug --data-dir "$kill_dir" \
    --script "$work/day.script" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 0 ] && break  # past the last disk step: the save completed
  if [ "$status" -ne 137 ]; then
    fail "killed before step $step, the program ended with $status, not as killed"
    broken=1
    break
  fi
  kills=$((kills + 1))
  win "$exe" --headless --data-dir "$kill_dir" --frames 3 >/dev/null 2>&1 || fail "no restart after the kill before step $step"
  found="$(game_files "$kill_dir")"
  if [ "$found" = "$before" ]; then
    saw_before=$((saw_before + 1))
  elif [ "$found" = "$after" ]; then
    saw_after=$((saw_after + 1))
  else
    fail "killed before step $step: a set the game never wrote"
    broken=1
  fi
done
if [ "$broken" -eq 0 ] && [ "$saw_before" -gt 0 ] && [ "$saw_after" -gt 0 ]; then
  pass "killed at each of $kills disk steps of a day's end: $saw_before times the old set, $saw_after the new one"
elif [ "$broken" -eq 0 ]; then
  fail "the kills found the old set $saw_before times and the new one $saw_after times (both must be met)"
fi

# --- The menu's music, through SDL's audio output into a file ---
# The music is read by the mixer's built-in Ogg Vorbis decoder: a decoder that failed to load
# would leave the menu silent, and the file zeros.
sound="$work/sound.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(winepath -w "$sound")" \
  win "$exe" --data-dir "$work/sound" --frames 240 >"$work/sound.log" 2>&1 || true
if [ -s "$sound" ] && python3 - "$sound" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
tail = data[len(data) // 2:]  # past the start, where the music has begun
words = [tail[i:i + 2] for i in range(0, len(tail) - 1, 2)]
sys.exit(0 if sum(w != b"\0\0" for w in words) > len(words) // 2 else 1)
PY
then
  pass "the menu's music plays ($(du -k "$sound" | cut -f1) KB of sound in 4 s)"
else
  cat "$work/sound.log" >&2
  fail "the menu is silent: no music reached the audio output"
fi

# --- The menu in a window ---
# Wine picks its display driver as its server starts: a server of its own on the X display.
wineserver -k 2>/dev/null || true
wineserver -w
if env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1280x800x24" \
     wine "$exe" --data-dir "$work/window" --frames 120 --screenshot "$work/menu.png" >"$work/window.log" 2>&1 &&
   python3 "$here/picture_check.py" "$work/menu.png" 16 >"$work/picture.log"; then
  pass "the menu in a window on an X display: $(cut -d: -f2 "$work/picture.log")"
  # A window keeps its drawn pictures in the local application-data folder.
  cache="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/CakeCafe/pictures"
  if compgen -G "$cache/*.raster" >/dev/null; then
    pass "the drawn pictures kept in the local application-data folder ($(ls "$cache" | wc -l) files)"
  else
    fail "no drawn pictures in $cache"
  fi
else
  cat "$work/window.log" "$work/picture.log" >&2 2>/dev/null || true
  fail "the menu in a window drew nothing"
fi
wineserver -k 2>/dev/null || true  # its display is gone
wineserver -w

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

# --- The zip, unpacked into a folder with a Chinese name ---
unpacked="$work/游戏"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$build/cakecafe-$version-windows-x64.zip")
game="$unpacked/cakecafe-$version-windows-x64/cakecafe.exe"
if [ -f "$game" ] && win "$game" --headless --autoplay --seed 1 --data-dir "$work/zip-saves" \
     >"$work/zip.txt" 2>"$work/zip.log" && cmp -s "$work/zip.txt" "$work/native-1.txt"; then
  pass "the zip unpacked into the folder 游戏 plays as the native program"
else
  cat "$work/zip.log" >&2 2>/dev/null || true
  fail "the game from the zip, unpacked into 游戏, did not play as the native program"
fi

# --- Install, play, uninstall ---
setup="$build/cakecafe-$version-windows-x64-setup.exe"
drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Cake Café"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Cake Café"
saves="$drive/users/$(id -un)/AppData/Roaming/CakeCafe"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CakeCafe'
t0="$(now)"
win "$setup" /S
wineserver -w
listed="$(wine reg query "$key" 2>/dev/null | tr -d '\r')"
size="$(awk '/EstimatedSize/ { print $3 }' <<<"$listed")"
if [ -x "$installed/cakecafe.exe" ] && [ -f "$installed/data/fonts/cakecafe.ttf" ] &&
   [ -f "$menu/Cake Café.lnk" ] && grep -q "DisplayVersion *REG_SZ *$version" <<<"$listed" &&
   [ -n "$size" ] && [ $((size)) -gt 1000 ]; then
  pass "installed silently in $(seconds "$t0" "$(now)") s: Start menu, listed as $version, $((size)) KB"
else
  fail "the silent install (files, Start menu or the entry of installed programs missing)"
fi
if win 'C:\Program Files\Cake Café\cakecafe.exe' --headless --autoplay --seed 1 >"$work/installed.txt" 2>/dev/null &&
   cmp -s "$work/installed.txt" "$work/native-1.txt" && [ -f "$saves/progress.json" ]; then
  pass "the installed game plays and saves in the roaming application-data folder"
else
  fail "the installed game did not play as the native one, or saved elsewhere"
fi
win "$installed/Uninstall.exe" /S
wineserver -w
left="$(cd "$drive" && find . -iname '*cake*' ! -path './users/*/AppData/Roaming/CakeCafe' \
        ! -path './users/*/AppData/Roaming/CakeCafe/*')"
if [ -z "$left" ] && [ -f "$saves/progress.json" ] && ! wine reg query "$key" >/dev/null 2>&1 &&
   ! wine reg query 'HKLM\Software\The Cake Café developers\CakeCafe' >/dev/null 2>&1; then
  pass "uninstalled silently, leaving only the saves"
else
  printf '%s\n' "$left" >&2
  fail "the uninstall left more than the saves (or took them)"
fi

echo "Windows checks: $(seconds "$start" "$(now)") s, $failures failed"
[ "$failures" -eq 0 ]
