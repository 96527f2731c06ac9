#!/usr/bin/env bash
# Starts the built program in a real X server, waits for the window titled "Tolvex", saves a
# screenshot of it and checks that it is not blank.
# Usage: main_window_shows.sh <tolvex binary> <screenshot file>
set -euo pipefail
binary=$1
shot=$2
if [ -z "${DISPLAY:-}" ] || [ "${TOLVEX_E2E_INNER:-}" != 1 ]; then
  exec env TOLVEX_E2E_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb "$binary" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tolvex$' | head -n 1)
[ -n "$window" ] || { echo "the main window never appeared"; exit 1; }
sleep 0.5 # let the first paint land
import -window "$window" "$shot"
deviation=$(convert "$shot" -format '%[fx:standard_deviation]' info:)
echo "screenshot $shot, standard deviation $deviation"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "the window is blank"; exit 1; }
# The program keeps its preferences in the throwaway home.
timeout 10 bash -c "until [ -d '$home/.config/Tolvex' ]; do sleep 0.1; done" ||
  { echo "no preferences folder was made"; exit 1; }
echo "1 passed, 0 failed"
