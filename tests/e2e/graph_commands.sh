#!/usr/bin/env bash
# A teacher draws with typed commands in the graphing utility: a piece that
# leaves its end at (1, 2) open shows an open circle there; a strict
# inequality whose dashed boundary and shading pass over that point leaves
# the circle open, white inside; a segment through the point closes it, and
# the circle goes. An open circle's disc is the one place the utility paints
# in its fill colour, so the preview's pixels of that colour tell whether a
# circle shows and whether it is open. Closing the utility and the program
# ends cleanly.
# Arguments: the program, and a folder for the screenshots.
set -euo pipefail
app=$1
shots=${2:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

e2e_begin_with_shots "$shots"
e2e_a11y_begin
e2e_start_app "$app"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)

# Utilities, the menu four places right of File, opens on its first entry.
xdotool windowactivate --sync "$wid"
xdotool mousemove --window "$wid" 18 10 click 1
sleep 0.5
xdotool key Right Right Right Right
sleep 0.3
xdotool key Return
utility_title="Graphing and Graph Paper Utility"
graph=$(e2e_wait_window "$utility_title")
xdotool windowactivate --sync "$graph"

# The pixels of the preview inside an open circle, in a screenshot of the
# screen named $1: in its fill colour (0xFFFEFE, blue-green-red) with four
# neighbours of that colour too. A stroke's edge may pass through the colour
# a pixel at a time; a circle's disc is a patch of it.
fill_pixels() {
    local x y w h
    read -r x y w h <<<"$(e2e_a11y_extents "Graph preview")"
    e2e_a11y_shot "$shots" "$1"
    convert "$shots/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque 'rgb(254,254,255)' \
        -fill white -opaque 'rgb(254,254,255)' -morphology Erode Diamond:1 -format '%[fx:round(mean*w*h)]' info:
}
# Waits until the preview has changed from the screenshot named $3 (the
# stage before, if any) and shows the fill as the test says ($2, on the
# count in the variable `fill`), or fails as $1.
wait_for_fill() {
    local name=$1 test=$2 before=${3:-} changed deadline=$((SECONDS + 20))
    while true; do
        fill=$(fill_pixels "$name")
        changed=1
        if [[ -n "$before" ]]; then
            changed=$(compare -metric AE "$shots/$before.png" "$shots/$name.png" null: 2>&1 || true)
        fi
        if ((changed > 0)) && eval "$test"; then
            return 0
        fi
        ((SECONDS < deadline)) || e2e_fail "$name: the preview shows $fill pixels of an open circle's disc"
        sleep 0.5
    done
}

# The first expression has the focus when the utility opens; the second is
# three tabs on, past the first one's colour and line thickness.
xdotool type --delay 30 "function(x^2 + 1, x > 1)"
wait_for_fill open-end '((fill > 0))'

xdotool key --delay 100 Tab Tab Tab
xdotool type --delay 30 "y > x + 1"
# The shading and the dashed line are drawn, the circle stays open over
# them.
wait_for_fill dashed-boundary '((fill > 0))' open-end

xdotool key --delay 100 ctrl+a
xdotool type --delay 30 "line(-4, -3, 4, 5)"
wait_for_fill closed-by-a-segment '((fill == 0))' dashed-boundary

xdotool key Escape
e2e_wait_gone "$utility_title"
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
