#!/usr/bin/env bash
# The browser build's tests, run by ./test after ./web: the font draws every text, the node
# build plays the same campaigns as the native one byte for byte, the site works in Debian's
# Chromium, and its saves hold there (tests/web/saves_test.mjs). Screenshots go to
# $CAKECAFE_WEB_SHOTS when it is set.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"

# Debian's Chromium, and npm for the library that drives it (nothing downloads a browser).
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The node program has no fontconfig to ask: it gets the font the native one finds, which is
# also the one the page's font is cut from.
font="$(fc-match -f '%{file}' 'sans:lang=zh-cn')"
status=0

echo "== the page's font"
webapp/check_font.py "$root" build-web/webapp/cakecafe.ttf

echo "== the font's and the libraries' licences beside them"
# The whole copyright file of the font's Debian package, each licence text it names, in the site
# and in its offline copy; and the credits name the font the licence is for.
licence=build-web/site/FONT-LICENSE.txt
package="$(dpkg-query -S "$(realpath "$font")" | cut -d: -f1)"
copyright="/usr/share/doc/$package/copyright"
licence_ok=1
[ -s "$licence" ] || licence_ok=0
named="$(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' "$copyright" | sort -u)"
for text in "$copyright" $named; do
  python3 -c 'import sys; t = lambda p: open(p, encoding="utf-8").read()
sys.exit(t(sys.argv[2]) not in t(sys.argv[1]))' \
    "$licence" "$text" || { echo "FAIL $licence lacks $text"; licence_ok=0; }
done
grep -q '"FONT-LICENSE.txt"' build-web/site/sw.js ||
  { echo "FAIL the offline copy lacks it"; licence_ok=0; }
# The libraries linked into the program, each with its copyright file, in the site and its copy.
libraries=build-web/site/LIBRARY-LICENSES.txt
for s in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz nlohmann-json3; do
  grep -q "======== $s ========" "$libraries" ||
    { echo "FAIL $libraries lacks $s"; licence_ok=0; }
done
python3 -c 'import sys; t = lambda p: open(p, encoding="utf-8").read()
sys.exit(t(sys.argv[2]) not in t(sys.argv[1]))' \
  "$libraries" /usr/share/doc/nlohmann-json3-dev/copyright ||
  { echo "FAIL $libraries lacks the JSON library's copyright file"; licence_ok=0; }
grep -q '"LIBRARY-LICENSES.txt"' build-web/site/sw.js ||
  { echo "FAIL the offline copy lacks the libraries' licences"; licence_ok=0; }
name="$(fc-query -i 0 -f '%{family[0]}' "$font")"
grep -q "\"credits.who5\": \"$name\"" assets/texts/en.json ||
  { echo "FAIL the credits do not name $name"; licence_ok=0; }
if [ "$licence_ok" -eq 1 ]; then echo "ok   $licence: $name, $copyright"; else status=1; fi

echo "== autoplay campaigns, native and under node"
# The native program of the build whose sounds ./web took (./test's, else ./play's).
native=build/app/cakecafe
[ -f build-test/CMakeCache.txt ] && native=build-test/app/cakecafe
for seed in 1 7 42; do
  mkdir -p "$scratch/native-$seed" "$scratch/node-$seed"
  start=$(date +%s.%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native" --headless --autoplay \
    --seed "$seed" --data-dir "$scratch/native-$seed" >"$scratch/native-$seed.txt"
  mid=$(date +%s.%N)
  node --no-experimental-fetch build-web/app/cakecafe.js --headless --autoplay --seed "$seed" \
    --data-dir "$scratch/node-$seed" --font "$font" >"$scratch/node-$seed.txt"
  end=$(date +%s.%N)
  if cmp -s "$scratch/native-$seed.txt" "$scratch/node-$seed.txt"; then
    printf 'ok   seed %s: the same %s lines; native %s s, wasm under node %s s\n' "$seed" \
      "$(wc -l <"$scratch/native-$seed.txt")" "$(seconds "$start" "$mid")" "$(seconds "$mid" "$end")"
  else
    echo "FAIL seed $seed: the node build played another campaign"
    diff "$scratch/native-$seed.txt" "$scratch/node-$seed.txt" || true
    status=1
  fi
done

echo "== the site in Chromium"
(cd tests/web && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error; })
node tests/web/browser_test.mjs build-web/site ${CAKECAFE_WEB_SHOTS:+"$CAKECAFE_WEB_SHOTS"} || status=1

echo "== the saves in Chromium: kills at the first push, full and blocked storage"
node tests/web/saves_test.mjs build-web/site || status=1
exit $status
