#!/usr/bin/env bash
# Each layer library's sources compile with include folders that hold only its own headers and
# those of the layers it links, all before it: a file including a header of a later layer (or
# of the platform backends where they are not linked) does not compile, and one including a
# header of its own or an earlier layer does.
# Usage: layer_includes_test.sh COMPILER LIBRARY=DIR:DIR... (each layer library's include
# folders as CMake hands them to its sources).
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
compiler=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A includes
for arg in "$@"; do
  includes[${arg%%=*}]=${arg#*=}
done

# What each library sees (ARCHITECTURE.md): its own folder and the layers before it that it
# links (the game's state knows nothing of the audio), the platform backends only where they
# are linked.
sees=(
  "cc_engine: engine"
  "cc_platform: engine engine/platform"
  "cc_audio: engine audio"
  "cc_state: engine state"
  "cc_rules: engine state rules"
  "cc_shopday: engine audio state rules shopday"
  "cc_screens: engine audio state rules shopday screens"
  "cc_planning: engine audio state rules shopday screens planning"
  "cc_scenes: engine audio state rules shopday screens planning scenes"
  "cc_app: engine engine/platform audio state rules shopday screens planning scenes app"
)
folders=(engine engine/platform audio state rules shopday screens planning scenes app)

failures=0
for row in "${sees[@]}"; do
  library=${row%%:*}
  seen=" ${row#*: } "
  if [ -z "${includes[$library]:-}" ]; then
    echo "FAIL: no include folders given for $library"
    failures=$((failures + 1))
    continue
  fi
  flags=()
  IFS=: read -ra dirs <<<"${includes[$library]}"
  for dir in "${dirs[@]}"; do flags+=("-I$dir"); done
  for folder in "${folders[@]}"; do
    header=$(cd "$root" && ls "$folder"/*.h | head -n 1)
    printf '#include "%s"\n' "$header" >"$work/probe.cpp"
    want=fail
    [[ $seen == *" $folder "* ]] && want=pass
    if "$compiler" -std=c++20 -E "${flags[@]}" "$work/probe.cpp" -o /dev/null 2>"$work/err"; then
      got=pass
    elif grep -q "probe\.cpp:1:[0-9]*: fatal error: .*$header" "$work/err"; then
      got=fail  # the probe's own include is not found
    else
      got="fail for another reason"
    fi
    if [ "$got" = "$want" ]; then
      echo "ok: $library including $header: $got"
    else
      echo "FAIL: $library including $header: expected $want, got $got"
      cat "$work/err"
      failures=$((failures + 1))
    fi
  done
done

[ "$failures" -eq 0 ]
