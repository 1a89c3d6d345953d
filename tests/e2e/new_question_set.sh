#!/usr/bin/env bash
# A teacher filters the topic list for "sequence", opens the arithmetic
# sequences from the keyboard, asks for 10 questions and gets a set: the
# list of sets shows it, the counts read "10 questions" and the title is
# marked modified. Closing without saving ends the program cleanly.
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
shot topics

# The search field has the focus from the start.
xdotool windowactivate --sync "$wid"
xdotool type --delay 30 "sequence"
expected=$(printf '%s\n' "Arithmetic sequences" "Geometric sequences" "Sequences" "   Arithmetic" "   General" \
    "   Geometric" "   Missing middle terms" "" "- - - - - - - - - - - - - - - - - - - - - - -" "" \
    "Enter your own question")
export expected
e2e_wait_for 10 "only the entries with \"sequence\"" bash -c '[[ "$(e2e_a11y_children Topics)" == "$expected" ]]'
shot filtered

# Down in the search field makes the first entry current; Return opens it.
count_windows() { xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l; }
before=$(count_windows)
xdotool key --delay 100 Down Return
e2e_wait_for 20 "the options panel" xdotool search --onlyvisible --name "^Arithmetic Sequences\$"
panel=$(xdotool search --onlyvisible --name "^Arithmetic Sequences\$" | head -1)
# The panel starts with its quantity field empty and focused.
xdotool windowactivate --sync "$panel"
xdotool type --delay 30 "10"
shot options
xdotool key Return
e2e_wait_for 60 "the options panel and the progress to close" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) == $before ))"

e2e_wait_for 20 "one set in the list of sets" bash -c '[[ $(e2e_a11y_children "Current question sets" | wc -l) -eq 1 ]]'
set_line=$(e2e_a11y_children "Current question sets")
[[ "$set_line" == "10 × "* ]] || e2e_fail "the list of sets shows: $set_line"
labels=$(e2e_a11y_names_of label)
grep -qxF "10 questions" <<<"$labels" || { echo "$labels" >&2; e2e_fail "the counts do not read \"10 questions\""; }
grep -qxF "Current question sets (1):" <<<"$labels" || e2e_fail "the set count does not read 1"
name=$(xprop -id "$wid" _NET_WM_NAME)
[[ "$name" == "_NET_WM_NAME(UTF8_STRING) = \"Assignment* - Zerirev Precalculus\"" ]] || e2e_fail "window title: $name"
shot page

# Closing asks about the changes; No discards them.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_for 10 "the save question" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid 2>/dev/null | wc -l) > $before ))"
xdotool key --clearmodifiers alt+n
e2e_wait_app_exit 20
echo "PASS"
