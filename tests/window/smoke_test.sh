#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built program under a real X server: a window titled "Viandor"
# must open in the centre of the screen, and a click on "Salir" must end the
# program with status 0.
#   smoke_test.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${VIANDOR_SMOKE_INSIDE:-}" ]; then
  VIANDOR_SMOKE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi
unset QT_QPA_PLATFORM

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Viandor$' | head -1)
[ -n "$window" ] || { echo "no window titled Viandor opened" >&2; exit 1; }
name=$(xdotool getwindowname "$window")
[ "$name" = "Viandor" ] || { echo "window title is '$name'" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 515 ] && [ "$HEIGHT" -eq 491 ] || { echo "window is ${WIDTH}x${HEIGHT}" >&2; exit 1; }
echo "window $window '$name' ${WIDTH}x${HEIGHT} at $X,$Y"
# Centred on the 1024 x 768 screen (no window manager here, so no frame).
dx=$(( X + WIDTH / 2 - 512 )); dy=$(( Y + HEIGHT / 2 - 384 ))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  echo "window centre is off the screen centre by $dx,$dy" >&2
  exit 1
fi

# "Salir" (Command2): 4680, 6840 twips, 1695 x 375, i.e. its centre at 368, 468.
sleep 0.3
xdotool mousemove --window "$window" 368 468 click 1

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program is still running after Salir" >&2
  exit 1
fi
trap - EXIT
wait "$pid"
status=$?
echo "exited with status $status"
exit "$status"
