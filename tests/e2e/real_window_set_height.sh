#!/usr/bin/env bash
# Set Height stopped with Escape, in a real X server, on the generated scan drawn six times larger
# in each direction (3840 x 2160, a camera's size): its trace yields to the event loop many
# times, so the Escape sent right after the click lands inside it. A stopped Set Height changes
# nothing: the main window stays shown, no window opens (neither the preview window nor a message
# about its markers), and the Create Model and Progress groups (which step number is bold, which
# button is the default, the readouts, the bars) look as they did before the click. It is stopped
# before any height is set and again after one is; the Set Height between them, not interrupted,
# opens the preview window, and the model of the whole road, made with that height, must be the
# scanned shape.
# Usage: real_window_set_height.sh <tolvex binary> <scanfixture binary> <output folder>
source "$(dirname "$0")/walk_common.sh"

scale=6
big=$work/big
"$fixture" write "$big" "$scale" || fail "no large scan"

# The Create Model and Progress groups, the focus first put in the Segments field above them so
# that only what the step changed can differ.
groups=(20 281 320 299)
groups_shot() {
  click "$main" 600 300 52
  crop_shot "$main" 600 "${groups[@]}" "$1"
}
# The two bars alone, without a click; false when the main window cannot be captured.
bars=(33 536 293 33)
bars_shot() {
  import -window "$main" "$out/$1.png" 2>/dev/null &&
    convert "$out/$1.png" -crop "${bars[2]}x${bars[3]}+${bars[0]}+$((bars[1] + top))" +repage \
      "$out/$1.png"
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
# A stopped step that went on anyway: the main window hidden, or a window opened (the preview, or
# a message about its markers). $2: how many windows were shown before the click.
went_on() {
  if shown '^Previewing' || ! shown '^Tolvex$' || [ "$(visible_windows)" -gt "$2" ]; then
    sleep 0.5 # the whole change has landed
    fail "$1: the stopped Set Height went on: preview window" \
      "$(shown '^Previewing' && echo shown || echo not shown), main window" \
      "$(shown '^Tolvex$' && echo shown || echo hidden), $(visible_windows) windows shown" \
      "where $2 were"
  fi
}
# stopped_set_height <name>: Set Height clicked and Escape pressed at once. For at least 3 s, and
# until the bars are back to how they stood, the main window stays and no window opens (a step
# that goes on after the stop opens one at once); then the groups must look as before.
stopped_set_height() {
  local top differing since deadline windows
  main=$(window '^Tolvex$')
  top=$(content_top "$main" 600)
  groups_shot "$1-before"
  bars_shot "$1-bars-before" || fail "no screenshot of the bars"
  windows=$(visible_windows)
  # The keys go to the main window even when the window that had them has closed.
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool mousemove --window "$main" 105 $((351 + top))
  sleep 0.15
  # Not "click": xdotool waits about 100 ms after a click before the next command of its chain,
  # and by then the trace is over. No modifier is held, so the key is sent without asking.
  xdotool mousedown 1 mouseup 1 key Escape
  since=$SECONDS
  deadline=$((SECONDS + 30))
  while :; do
    went_on "$1" "$windows"
    if bars_shot "$1-bars" && [ "$(pixels_differing "$1-bars-before" "$1-bars")" = 0 ] &&
      ((SECONDS >= since + 3)); then
      break
    fi
    ((SECONDS < deadline)) || fail "$1: the bars did not come back after the stopped Set Height"
    sleep 0.1
  done
  went_on "$1" "$windows"
  groups_shot "$1-after"
  differing=$(pixels_differing "$1-before" "$1-after")
  [ "$differing" = 0 ] || fail "$1: the stopped Set Height changed $differing pixels of the" \
    "steps and bars ($1-before.png, $1-after.png)"
}

lengths_and_centre_image "$big"
stopped_set_height before-height
set_height
stopped_set_height after-height
edge_segments_output "$big"

main=$(window '^Tolvex$')
click "$main" 600 187 475 # 6. Start
model=$work/scanned\ object.obj
timeout 300 bash -c "until [ -s '$model' ]; do sleep 0.2; done" || fail "no model file was written"
"$fixture" check "$model" "$scale" ||
  fail "the model made after the stopped Set Heights is not the scanned shape"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
program_ends Quit
echo "1 passed, 0 failed"
