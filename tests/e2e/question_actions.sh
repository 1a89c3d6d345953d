#!/usr/bin/env bash
# On an assignment of ten questions: a right click on a question opens its
# menu with the question actions in their order (read over the
# accessibility bus), and X copies the selected question to the clipboard
# as a PNG at 384 dots per inch with a 10-pixel transparent border.
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
shots=${3:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

e2e_begin_with_shots "$shots"
e2e_a11y_begin
e2e_open_ten_questions "$app" "$probe"

shot() { import -window root "$shots/$1.png"; }
text_below_heading() {
    shot start
    local black
    black=$(convert "$shots/start.png" -crop 900x700+400+300 +repage -colorspace gray -threshold 50% -negate \
        -format '%[fx:int(mean*w*h)]' info:)
    ((black > 500))
}
e2e_wait_for 20 "the questions on the page" text_below_heading

# The sheet's left edge, then clicks down the left column until one
# lands on a question and highlights it.
row=$(convert "$shots/start.png" -crop 1600x1+0+600 +repage -depth 8 txt:- | grep -E '#FFFFFF' | cut -d, -f1 | sort -n)
sheet_left=$(awk '$1 > 300 { print; exit }' <<<"$row")
[[ -n "$sheet_left" ]] || e2e_fail "no white sheet on the screen"
x=$((sheet_left + 110))
box=""
for ((y = 150; y < 1150; y += 12)); do
    [[ -z "$box" ]] || break
    xdotool mousemove --sync "$x" "$y" click 1
    for _ in 1 2 3 4 5; do
        shot probe
        box=$(e2e_highlight_box probe)
        [[ -n "$box" ]] && break
        sleep 0.1
    done
done
[[ -n "$box" ]] || e2e_fail "no question found in the left column"
read -r w h bx by <<<"$box"

# The context menu of that question, entry by entry. The menu is a window
# of its own: its entries are read from the one a key press focuses.
/usr/bin/python3 "$here/a11y_focus_menu.py" "$e2e_root/listening" 15 >"$e2e_root/menu.txt" &
listener=$!
e2e_pids+=("$listener")
e2e_wait_for 10 "the accessibility listener" test -e "$e2e_root/listening"
xdotool mousemove --sync $((bx + w / 2)) $((by + h / 2)) click 3
# The area right of and below the pointer, where the menu opens, against
# the picture from before the right click.
menu_area="250x200+$((bx + w / 2 + 5))+$((by + h / 2 + 5))"
# compare's status: 0 for the same pixels, 1 for different ones.
menu_area_changed() {
    shot "$1"
    local status=0
    compare -metric AE "$shots/probe.png[$menu_area]" "$shots/$1.png[$menu_area]" null: 2>/dev/null || status=$?
    ((status == 1))
}
menu_area_unchanged() {
    shot "$1"
    compare -metric AE "$shots/probe.png[$menu_area]" "$shots/$1.png[$menu_area]" null: 2>/dev/null
}
e2e_wait_for 10 "the question menu on the screen" menu_area_changed menu
xdotool key Down
wait "$listener" || e2e_fail "no menu entry took the focus"
expected="Change options for set
Change directions for set
Edit
Move up
Move down
Regenerate
Delete
-
Change to free response
Change to multiple-choice
Scramble choices
-
Increase space
Decrease space
-
Show in presentation mode\tF11
Export to clipboard as bitmap"
cp "$e2e_root/menu.txt" "$shots/menu.txt"
entries=$(cat "$e2e_root/menu.txt")
[[ "$entries" == "$(printf '%b' "$expected")" ]] || e2e_fail "the menu reads:
$entries"
xdotool key Escape
export shots menu_area
export -f shot menu_area_unchanged
e2e_wait_for 5 "the menu to close" bash -c 'menu_area_unchanged closing'

# X exports the question: the clipboard offers a PNG.
xdotool key x
e2e_wait_for 10 "an image on the clipboard" bash -c 'xclip -selection clipboard -t TARGETS -o | grep -qx "image/png"'
xclip -selection clipboard -t image/png -o >"$shots/question.png"
resolution=$(identify -units PixelsPerInch -format '%x %y' "$shots/question.png")
read -r rx ry <<<"$resolution"
# 15118 dots per metre, which reads back as 384 dots per inch.
[[ "${rx%%.*}" == 383 || "${rx%%.*}" == 384 ]] && [[ "${ry%%.*}" == 383 || "${ry%%.*}" == 384 ]] ||
    e2e_fail "the image has $resolution dots per inch"
size=$(identify -format '%w %h' "$shots/question.png")
read -r iw ih <<<"$size"
# What is not transparent, as "W H X Y": ten transparent pixels on every side.
content=$(convert "$shots/question.png" -alpha extract -threshold 0 -format '%@' info:)
[[ "$content" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "the image shows nothing ($content)"
cw=${BASH_REMATCH[1]} ch=${BASH_REMATCH[2]} cx=${BASH_REMATCH[3]} cy=${BASH_REMATCH[4]}
((cx == 10 && cy == 10 && iw - cx - cw == 10 && ih - cy - ch == 10)) ||
    e2e_fail "the border of the ${iw}x${ih} image around ${cw}x${ch}+${cx}+${cy} is not 10 pixels"
shot exported
echo "PASS"
