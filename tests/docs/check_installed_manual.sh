#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root and checks the user's manual there:
# HTML when the build rendered it (MathML, no script), else the Markdown, and
# every picture it shows beside it.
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
