#!/usr/bin/env bash
# A teacher filters the topic list for a topic that is not there, opens
# "Enter your own question" from the keyboard, types a question, its answer
# and two wrong choices, makes it multiple choice and clicks OK: the list of
# sets shows one custom question and the counts read "1 question". Closing
# without saving ends the program cleanly.
# Arguments: the program, and a folder for the screenshots.
set -euo pipefail
app=$1
shots=${2:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

shot() { e2e_a11y_shot "$shots" "$1"; }

e2e_begin
e2e_seed_quiet_settings
e2e_a11y_begin
e2e_start_app "$app"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
e2e_wait_for 20 "the whole topic list" bash -c '(( $(e2e_a11y_children Topics | wc -l) > 300 ))'
count_windows() { xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l; }
before=$(count_windows)

xdotool windowactivate --sync "$wid"
xdotool type --delay 30 "zebra crossing"
expected=$(printf '%s\n' "No topics match your search terms" "Enter your own question")
export expected
e2e_wait_for 10 "only the custom question entry" bash -c '[[ "$(e2e_a11y_children Topics)" == "$expected" ]]'
xdotool key --delay 100 Down Down Return
e2e_wait_for 20 "the custom question editor" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"

# Clicks the control of that accessible name.
click_named() {
    local x y w h
    read -r x y w h <<<"$(e2e_a11y_extents "$1")"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}
# The question editor has the focus from the start.
xdotool type --delay 30 "How many sides has a [5]-gon?"
click_named "Answer"
xdotool type --delay 30 "5"
click_named "Choice 1"
xdotool type --delay 30 "4"
click_named "Choice 2"
xdotool type --delay 30 "6"
click_named "Multiple choice"
shot editor
click_named "OK"
e2e_wait_for 60 "the editor and the progress to close" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) == $before ))"

e2e_wait_for 20 "one set in the list of sets" bash -c '[[ $(e2e_a11y_children "Current question sets" | wc -l) -eq 1 ]]'
set_line=$(e2e_a11y_children "Current question sets")
[[ "$set_line" == "1 × Custom Question"* ]] || e2e_fail "the list of sets shows: $set_line"
labels=$(e2e_a11y_names_of label)
grep -qxF "1 question" <<<"$labels" || { echo "$labels" >&2; e2e_fail "the counts do not read \"1 question\""; }
shot page

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_for 10 "the save question" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"
xdotool key --clearmodifiers alt+n
e2e_wait_app_exit 20
echo "PASS"
