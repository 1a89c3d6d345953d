#!/usr/bin/env bash
# The Preferences dialog on the real program, over an assignment of six
# multiple-choice questions: Modify ▸ Preferences opens it; every page of
# its list is shown and shot; Cancel after changes on the Multiple Choice
# page leaves the settings file byte for byte as it was and the assignment
# unmodified; five choices and the letters "ABCDE - FGHJK", then OK, store
# NumChoices, Letters and CustomLetters under "Defaults" and give the open
# assignment's questions five choices and the new letters (read back from
# the saved file).
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
shots=${3:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

e2e_begin_with_shots "$shots"
fixture="$e2e_root/choices.ov-zpc"
QT_QPA_PLATFORM=offscreen "$probe" doc-new "$fixture" --sets MArithmeticSequencesZPCGenerator:6:mc >/dev/null 2>&1 ||
    e2e_fail "the probe could not write the fixture"
doc_choices() { QT_QPA_PLATFORM=offscreen "$probe" doc-info "$fixture" 2>/dev/null | sed -n 's/^set1\.choices=//p'; }
[[ "$(doc_choices)" == "4:ABCDE,4:ABCDE,4:ABCDE,4:ABCDE,4:ABCDE,4:ABCDE" ]] ||
    e2e_fail "the fixture's choices read: $(doc_choices)"
e2e_a11y_begin
e2e_start_app "$app" "$fixture"

main_title() { echo "choices.ov-zpc$1 - Zerirev Precalculus"; }
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^$(main_title '')\$"
wid=$(xdotool search --onlyvisible --name "^$(main_title '')\$" | head -1)
xdotool windowactivate --sync "$wid"

# The window once a picture repeats one of the two before it: the program
# has drawn what the events before asked for. Two back, since a text field
# with the focus blinks its caret, and on a busy machine the shots can fall
# on it shown and hidden in turn.
shot_window() {
    local previous="" before="" sum _
    for _ in $(seq 1 20); do
        sleep 0.3
        import -window "$1" "$shots/$2.png"
        sum=$(identify -format '%#' "$shots/$2.png")
        [[ "$sum" == "$previous" || "$sum" == "$before" ]] && return 0
        before=$previous
        previous=$sum
    done
    e2e_fail "the window never settled for $2"
}
# Clicks the middle of the first object of that name (and role, when
# given). A combo box goes by the entry it shows.
click_named() {
    local x y w h
    e2e_wait_for 10 "a $2 named '$1' on the screen" /usr/bin/python3 "$here/a11y_extents.py" "$1" "$2"
    read -r x y w h <<<"$(/usr/bin/python3 "$here/a11y_extents.py" "$1" "$2")"
    xdotool mousemove --sync 0 0
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}
# Picks the entry $2 steps below $1 in the combo box that shows $1.
step_combo() {
    click_named "$1" "combo box"
    sleep 0.5
    local i
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    xdotool key Return
}

# Modify ▸ Preferences…: the menu bar opens on File with a click; Modify is
# three menus to the right and Preferences its last entry.
open_preferences() {
    xdotool windowactivate --sync "$wid"
    xdotool mousemove --window "$wid" 18 10 click 1
    sleep 0.5
    xdotool key Right Right Right
    sleep 0.5
    [[ -n "${1:-}" ]] && import -window root "$shots/$1.png"
    xdotool key Up Return
    e2e_wait_for 20 "the Preferences dialog" xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^Preferences\$"
    dialog=$(xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^Preferences\$" | head -1)
    xdotool windowactivate --sync "$dialog"
}
wait_closed() {
    e2e_wait_for 20 "the Preferences dialog to close" \
        bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^Preferences\$'"
}

cp "$e2e_settings" "$e2e_root/settings-before"
open_preferences modify-menu
shot_window "$dialog" page-first-shown

# Every page the list offers, in its order.
mapfile -t pages < <(e2e_a11y_children "Preference pages")
((${#pages[@]} == 8)) || e2e_fail "the list shows ${#pages[@]} pages: ${pages[*]}"
[[ "${pages[0]}" == *General* && "${pages[2]}" == *"Multiple Choice"* ]] || e2e_fail "the list reads: ${pages[*]}"
# The first entry is clicked and the others reached with Down: an entry's
# name may also be that of a menu of the main window.
read -r first_x first_y first_w first_h <<<"$(e2e_a11y_extents "$(cut -f1 <<<"${pages[0]}")")"
show_page() {
    # Away first: a move with --sync waits for the pointer to change place.
    xdotool mousemove --sync 0 0
    xdotool mousemove --sync $((first_x + first_w / 2)) $((first_y + first_h / 2)) click 1
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
}
index=0
previous=""
for entry in "${pages[@]}"; do
    name=$(cut -f1 <<<"$entry")
    show_page "$index"
    shot_window "$dialog" "page-$index"
    sum=$(identify -format '%#' "$shots/page-$index.png")
    [[ "$sum" != "$previous" ]] || e2e_fail "choosing '$name' did not change the dialog"
    previous=$sum
    index=$((index + 1))
done

# Changes on the Multiple Choice page, then Cancel: nothing is written.
show_page 2
step_combo "Four" 1
click_named "Custom letter choices" text
xdotool type --delay 30 "PQRST"
shot_window "$dialog" choices-before-cancel
xdotool key Escape
wait_closed
# A write would follow the closing at once; a second covers it.
sleep 1
cmp "$e2e_root/settings-before" "$e2e_settings" || e2e_fail "Cancel changed the settings file"
xdotool search --onlyvisible --name "^$(main_title '')\$" >/dev/null || e2e_fail "Cancel marked the assignment modified"

# Five choices and a preset of two letter sets, then OK.
open_preferences
show_page 2
step_combo "Four" 1
step_combo "ABCDE" 2
shot_window "$dialog" choices-before-ok
click_named "OK" "push button"
wait_closed
e2e_wait_for 10 "the modified mark" xdotool search --onlyvisible --name "^$(main_title '\*')\$"
settings=$(cat "$e2e_settings")
for line in "NumChoices=5" "Letters=ABCDE - FGHJK" "CustomLetters=false"; do
    grep -qxF "$line" <<<"$settings" || { echo "$settings" >&2; e2e_fail "the settings file lacks $line"; }
done
shot_window "$wid" assignment-after-ok

# The saved assignment: five choices each, even-numbered questions lettered
# from the second set.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+s
e2e_wait_for 10 "the save" xdotool search --onlyvisible --name "^$(main_title '')\$"
expected="5:ABCDE,5:FGHJK,5:ABCDE,5:FGHJK,5:ABCDE,5:FGHJK"
[[ "$(doc_choices)" == "$expected" ]] || e2e_fail "the saved choices read $(doc_choices), not $expected"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 30
