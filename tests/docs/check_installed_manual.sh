#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root and checks the user's manual there:
# HTML when the build rendered it (MathML, no script, pictures at scale 2
# shown at half their pixels), else the Markdown, and every picture it shows
# beside it.
# Usage: check_installed_manual.sh <build dir> <manual folder under the prefix>
set -euo pipefail
build=$1
folder=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" >/dev/null
docs=$root/$folder
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

if [ -f "$docs/manual.html" ]; then
  manual=$docs/manual.html
  grep -q '<math' "$manual" || fail "the equations are not MathML"
  grep -q '<script' "$manual" && fail "the manual needs a script"
  pictures=$(grep -o '<img src="[^"]*"' "$manual" | sed 's/<img src="\(.*\)"/\1/')
  # Taken at scale 2 and shown at the window's own size: each picture's
  # width attribute is half its pixels.
  shown=$(tr '\n' ' ' <"$manual" | grep -o '<img src="[^"]*" width="[0-9]*"' |
    sed 's/<img src="\(.*\)" width="\(.*\)"/\1 \2/')
  [ "$(wc -l <<<"$shown")" = "$(wc -l <<<"$pictures")" ] || fail "a picture is shown without its width"
  while read -r picture width; do
    [ -f "$docs/$picture" ] || continue
    pixels=$(od -An -j16 -N4 -tu1 "$docs/$picture" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    [ "$pixels" = $((2 * width)) ] || fail "$picture is $pixels pixels wide, shown $width wide"
  done <<<"$shown"
elif [ -f "$docs/manual.md" ]; then
  manual=$docs/manual.md
  pictures=$(grep -o '!\[[^]]*\]([^)]*)' "$manual" | sed 's/.*(\(.*\))/\1/')
else
  fail "no manual under $folder"
  exit 1
fi
[ -n "$pictures" ] || fail "the manual shows no picture"
for picture in $pictures; do
  [ -f "$docs/$picture" ] || fail "$picture is not installed beside ${manual#"$root"/}"
done
[ $status -eq 0 ] && echo "${manual#"$root"/} and its $(wc -w <<<"$pictures") pictures are installed"
exit $status
