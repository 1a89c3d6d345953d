#!/usr/bin/env bash
# The presentation window on an assignment of ten questions: F11 opens it at
# the first question at 275 %; Right shows another question and Left brings
# back the same picture; "+" zooms to 300 %; "A" reveals the answers; "4"
# shows four panes; Escape closes it, and its settings group "Isolate" holds
# what was chosen. The screenshots of one and four panes with the answers
# stay in the folder to be looked at.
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

title="Zerirev Precalculus"
xdotool windowactivate --sync "$wid" key --clearmodifiers F11
e2e_wait_for 20 "the presentation window" xdotool search --onlyvisible --name "^${title}\$"
pwid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
xdotool windowactivate --sync "$pwid"

key() { xdotool windowactivate --sync "$pwid" key --clearmodifiers "$@"; }
# The zoom label reads " 275%"; the accessibility bus may trim the blank.
zoom_reads() { e2e_a11y_names_of label | grep -qE "^ ?$1%\$"; }
export -f zoom_reads
shoot() { import -window "$pwid" "$shots/$1.png"; }
# Shoots until two shots agree: the panes are painted by then.
settle_and_shoot() {
    local previous="" sum
    for _ in $(seq 1 20); do
        sleep 0.4
        shoot "$1"
        sum=$(identify -format '%#' "$shots/$1.png")
        [[ "$sum" == "$previous" ]] && return 0
        previous=$sum
    done
    e2e_fail "the window never settled for $1"
}
differ() { [[ "$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)" != "0" ]]; }

e2e_wait_for 20 "the zoom label at 275%" zoom_reads 275
settle_and_shoot start

key Right
settle_and_shoot next
differ start next || e2e_fail "Right changed nothing in the window"
key Left
settle_and_shoot back
differ start back && e2e_fail "Left did not bring back the first question"

key plus
e2e_wait_for 10 "the zoom label at 300%" zoom_reads 300
settle_and_shoot zoomed
differ back zoomed || e2e_fail "\"+\" changed nothing in the window"

key a
settle_and_shoot answers-one-pane
differ zoomed answers-one-pane || e2e_fail "\"A\" revealed nothing"

key 4
settle_and_shoot answers-four-panes
differ answers-one-pane answers-four-panes || e2e_fail "\"4\" did not change the panes"

key Escape
e2e_wait_for 10 "the presentation window to close" bash -c "! xdotool search --onlyvisible --name '^${title}\$'"

# The settings group, as this session left it.
isolate=$(awk '/^\[/ { section = $0; next } section == "[Isolate]" { print }' "$e2e_settings")
[[ -n "$isolate" ]] || e2e_fail "no group Isolate in the settings file"
for expected in "Size=8" "N-up=4" "PrintAnswer=1" "AutoHideAnswer=1" "DefaultPrintOrientation=0"; do
    grep -qx "$expected" <<<"$isolate" || e2e_fail "the group Isolate lacks $expected: $isolate"
done
grep -q '^\[Isolate\]' "$e2e_settings" || e2e_fail "no [Isolate] section"
grep -qE '^Window\\Geometry=' <<<"$isolate" || e2e_fail "no window geometry in the group Isolate"

# Nothing in the assignment changed: it closes without a question.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
