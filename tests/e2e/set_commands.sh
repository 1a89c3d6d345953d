#!/usr/bin/env bash
# On an assignment of two sets (10 and 4 questions): Ctrl+H opens "Modify
# Heading"; a new title typed there and OK shows on the page and marks the
# assignment modified, and Save writes it. Then "Delete this set" from the
# set list's context menu on the second set leaves the first one alone.
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
shots=${3:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

e2e_begin_with_shots "$shots"
fixture="$e2e_root/sets.ov-zpc"
QT_QPA_PLATFORM=offscreen "$probe" doc-new "$fixture" --sets MArithmeticSequencesZPCGenerator:10 \
    MArithmeticSequencesZPCGenerator:4 >/dev/null 2>&1 || e2e_fail "the probe could not write the fixture"
doc_info() { QT_QPA_PLATFORM=offscreen "$probe" doc-info "$fixture" 2>/dev/null; }
e2e_a11y_begin
e2e_start_app "$app" "$fixture"

main_title() { echo "sets.ov-zpc$1 - Zerirev Precalculus"; }
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^$(main_title '')\$"
wid=$(xdotool search --onlyvisible --name "^$(main_title '')\$" | head -1)
xdotool windowactivate --sync "$wid"
e2e_wait_for 20 "two entries in the list of sets" bash -c '[[ $(e2e_a11y_children "Current question sets" | wc -l) -eq 2 ]]'

# A question over the accessibility bus first: the program has handled the
# events sent before it by then, so the picture shows their effect.
shot() {
    e2e_a11y_names_of frame >/dev/null
    import -window root "$shots/$1.png"
}
# The dark pixels of the heading's title line, right of the set list.
title_area() {
    convert "$shots/$1.png" -crop 900x140+480+120 +repage "$shots/$1-title.png"
}
shot before

# Ctrl+H: the heading dialog, with the title selected for typing over.
xdotool key --clearmodifiers ctrl+h
e2e_wait_for 20 "the Modify Heading dialog" xdotool search --onlyvisible --pid "$e2e_app_pid" --name "^Modify Heading\$"
dialog=$(xdotool search --onlyvisible --pid "$e2e_app_pid" --name "^Modify Heading\$" | head -1)
xdotool windowactivate --sync "$dialog"
xdotool type --delay 30 "Quiz Seven"
sleep 0.5
shot heading-dialog
xdotool windowactivate --sync "$dialog" key Return

# The title bar gains the modified mark, and the page changed where the
# title stands.
e2e_wait_for 10 "the modified mark" xdotool search --onlyvisible --name "^$(main_title '\*')\$"
shot heading-changed
title_area before
title_area heading-changed
diff=$(compare -metric AE "$shots/before-title.png" "$shots/heading-changed-title.png" null: 2>&1 || true)
[[ "$diff" != "0" ]] || e2e_fail "the heading on the page did not change"

# Saving writes the new title.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+s
e2e_wait_for 10 "the saved title" bash -c "xdotool search --onlyvisible --name '^$(main_title '')\$'"
doc_info | grep -qxF "title=Quiz Seven" || { doc_info >&2; e2e_fail "the saved heading's title is not \"Quiz Seven\""; }

# The context menu of the second entry of the list of sets: Delete.
entry=$(e2e_a11y_children "Current question sets" | sed -n 2p)
[[ "$entry" == "4 × "* ]] || e2e_fail "the second entry reads: $entry"
read -r x y w h <<<"$(e2e_a11y_extents "$entry")"
windows=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l)
xdotool mousemove --sync $((x + w / 3)) $((y + h / 2)) click 3
e2e_wait_for 10 "the set menu" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $windows ))"
sleep 0.5
shot set-menu
# Delete is the third entry (the menu is not on the accessibility bus; the
# screenshot shows it).
xdotool key Down Down Down Return
e2e_wait_for 10 "one entry in the list of sets" bash -c '[[ $(e2e_a11y_children "Current question sets" | wc -l) -eq 1 ]]'
left=$(e2e_a11y_children "Current question sets")
[[ "$left" == "10 × "* ]] || e2e_fail "the list of sets shows: $left"
labels=$(e2e_a11y_names_of label)
grep -qxF "10 questions" <<<"$labels" || { echo "$labels" >&2; e2e_fail "the counts do not read \"10 questions\""; }
e2e_wait_for 10 "the modified mark" xdotool search --onlyvisible --name "^$(main_title '\*')\$"
shot set-deleted

# Closing asks about the changes; No discards them.
before=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l)
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_for 10 "the save question" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"
xdotool key --clearmodifiers alt+n
e2e_wait_app_exit 20
echo "PASS"
