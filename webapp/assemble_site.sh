#!/usr/bin/env bash
# Puts the page, the program, the game's files and the licences together into the site
# folder, with the list of files and the build's name that the offline copy and the progress
# bar read.
# usage: assemble_site.sh BUILD_DIR SITE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
site="$2"
next="$site.next"

rm -rf "$next"
mkdir -p "$next"
cp "$here"/page/{index.html,loader.js,manifest.webmanifest,icon.svg} "$next/"
cp "$build"/{cakecafe.js,cakecafe.wasm,cakecafe.data,cakecafe.data.js} "$next/"
cp "$build"/{FONT-LICENSE.txt,LIBRARY-LICENSES.txt} "$next/"
rsvg-convert -w 192 -h 192 "$here/page/icon.svg" -o "$next/icon-192.png"
rsvg-convert -w 512 -h 512 "$here/page/icon.svg" -o "$next/icon-512.png"

# Sizes for the progress bar; the build's name is a digest of every file.
files=(index.html loader.js manifest.webmanifest icon.svg icon-192.png icon-512.png
       cakecafe.js cakecafe.wasm cakecafe.data cakecafe.data.js FONT-LICENSE.txt
       LIBRARY-LICENSES.txt)
{
  echo '{"files": {'
  sep=""
  for f in "${files[@]}"; do
    printf '%s  "%s": %s' "$sep" "$f" "$(stat -c %s "$next/$f")"
    sep=$',\n'
  done
  printf '\n}}\n'
} >"$next/build.json"
files+=(build.json)
build_name="$(cd "$next" && cat "${files[@]}" | sha256sum | cut -c1-16)"
list="$(printf '"./", '; printf '"%s", ' "${files[@]}" | sed 's/, $//')"
sed -e "s|@BUILD@|$build_name|" -e "s|@FILES@|[$list]|" "$here/page/sw.js" >"$next/sw.js"

rm -rf "$site"
mv "$next" "$site"
echo "site $build_name: $(du -sh "$site" | cut -f1) in $site"
