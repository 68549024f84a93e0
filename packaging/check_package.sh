#!/usr/bin/env bash
# Tries the .deb as a user meets it, on this machine (root, Debian):
#   packaging/check_package.sh build/cakecafe_VERSION_ARCH.deb [FOLDER_TO_HIDE]
# installs it with apt, validates the installed desktop entry and AppStream metadata, starts
# the installed game from the command line and from its menu entry's command (FOLDER_TO_HIDE,
# e.g. the checkout, is moved aside meanwhile so nothing can come from it), headless and in a
# window on a virtual display when Xvfb is there, then removes the package and checks that
# none of its files is left.
set -euo pipefail
deb=$(realpath "$1")
hide=${2:+$(realpath "$2")}
app=org.cakecafe.CakeCafe
work=$(mktemp -d)
restore() {
  if [ -n "$hide" ] && [ -e "$hide.away" ]; then mv "$hide.away" "$hide"; fi
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap restore EXIT
step() { echo "== $*"; }

step "install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg-query -L cakecafe | sort > "$work/files"

step "validators"
desktop-file-validate "/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml"

if [ -n "$hide" ]; then
  step "moving $hide aside"
  mv "$hide" "$hide.away"
fi
cd "$work"
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
# A user's PATH on Debian holds /usr/games; root's does not.
case ":$PATH:" in *:/usr/games:*) ;; *) PATH="$PATH:/usr/games" ;; esac

step "start from the command line, headless"
command -v cakecafe
cakecafe --headless --frames 30 --screenshot "$work/menu.png"
test -s "$work/menu.png"

if command -v Xvfb >/dev/null; then
  Xvfb :95 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X95 ] && break; sleep 0.1; done
  exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app.desktop")
  step "start from the menu entry ($exec_line), in a window"
  DISPLAY=:95 SDL_AUDIODRIVER=dummy $exec_line --frames 120
fi

step "remove"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq cakecafe >/dev/null
left=0
while read -r path; do
  # Folders the system shares with other packages stay.
  if [ -f "$path" ] || [ -L "$path" ]; then echo "left behind: $path"; left=1; fi
done < "$work/files"
for folder in /usr/share/cakecafe /usr/share/doc/cakecafe; do
  if [ -e "$folder" ]; then echo "left behind: $folder"; left=1; fi
done
[ "$left" -eq 0 ]
echo "package check passed"
