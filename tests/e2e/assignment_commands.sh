#!/usr/bin/env bash
# Assignment-wide commands on the real program, over an assignment of ten
# questions: Ctrl+A shows or hides the answers and marks the title modified;
# "Desired Length" of 2 pages makes the counts read "2.00 pages", and at that
# whole-page length "Lengthen the assignment" makes it 3.00; Ctrl+Z steps
# back through both lengths to the start (the answers stay as they are) and
# Ctrl+Shift+Z forward again to the same pages.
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

# What the counts say of the length, e.g. "1.23 pages".
pages_text() { e2e_a11y_names_of label | grep -E '^[0-9]+\.[0-9]{2} pages$' || true; }
export -f pages_text
wait_pages() {
    e2e_wait_for 20 "the counts to read \"$1\"" bash -c "[[ \"\$(pages_text)\" == '$1' ]]"
}
# The pages of the assignment: the window right of the dock and below the
# toolbar.
shoot_pages() {
    import -window "$wid" "$shots/$1-window.png"
    local width height
    read -r width height <<<"$(identify -format '%w %h' "$shots/$1-window.png")"
    convert "$shots/$1-window.png" -strip -crop "$((width * 75 / 100))x$((height - 80))+$((width * 25 / 100))+60" \
        +repage "$shots/$1.png"
}
# Shoots until two shots agree: the pages are drawn by then.
settle_and_shoot() {
    local previous="" sum
    for _ in $(seq 1 20); do
        sleep 0.4
        shoot_pages "$1"
        sum=$(identify -format '%#' "$shots/$1.png")
        [[ "$sum" == "$previous" ]] && return 0
        previous=$sum
    done
    e2e_fail "the pages never settled for $1"
}
differ() { [[ "$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)" != "0" ]]; }
# Clicks the middle of the object the window shows under that name.
click_named() {
    local extents x y w h
    extents=$(/usr/bin/python3 "$here/a11y_extents.py" "$@") || e2e_fail "no object named '$1' on the screen"
    read -r x y w h <<<"$extents"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}
key() { xdotool windowactivate --sync "$wid" key --clearmodifiers "$@"; }

e2e_wait_for 20 "the counts" bash -c '[[ -n "$(pages_text)" ]]'
start=$(pages_text)
[[ "$start" != "2.00 pages" && "$start" != "3.00 pages" ]] || e2e_fail "the fixture is already $start long"
settle_and_shoot start

# The keys go to the assignment, not to the topic filter, once it has the
# focus: a click beside the sheet.
read -r wx wy ww wh <<<"$(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 }')"
xdotool mousemove --sync $((wx + ww - 40)) $((wy + wh / 2)) click 1

# The probe writes its sets as the program makes them, with the answers
# shown as the assignment's switch says: the first Ctrl+A hides them (and
# marks the assignment modified) and the second shows them again.
key ctrl+a
e2e_wait_for 10 "the modified mark in the title" xdotool search --onlyvisible --name "^ten.ov-zpc\* - Zerirev Precalculus\$"
settle_and_shoot hidden
differ start hidden || e2e_fail "hiding the answers changed nothing on the pages"
key ctrl+a
settle_and_shoot shown
differ hidden shown || e2e_fail "showing the answers changed nothing on the pages"
differ start shown && e2e_fail "showing the answers again does not give the pages the file opened with"
start=$(pages_text)

# The button's menu lists 1 to 10 pages; the second entry is 2 pages.
windows=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l)
click_named "Desired Length"
e2e_wait_for 10 "the length menu" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $windows ))"
xdotool key --delay 100 Down Down Return
wait_pages "2.00 pages"
settle_and_shoot two-pages

click_named "Lengthen the assignment"
wait_pages "3.00 pages"
settle_and_shoot three-pages
differ two-pages three-pages || e2e_fail "one page longer changed nothing on the pages"

# Back through both lengths; the answers stay shown.
key ctrl+z
wait_pages "2.00 pages"
key ctrl+z
wait_pages "$start"
settle_and_shoot undone
differ shown undone && e2e_fail "after undoing both lengths the pages differ from before them"
key ctrl+shift+z
wait_pages "2.00 pages"
key ctrl+shift+z
wait_pages "3.00 pages"
settle_and_shoot redone
differ three-pages redone && e2e_fail "after redoing both lengths the pages differ from before the undo"

# Closing asks about the changes; No discards them.
before=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l)
key ctrl+q
e2e_wait_for 10 "the save question" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"
xdotool key --clearmodifiers alt+n
e2e_wait_app_exit 20
echo "PASS"
