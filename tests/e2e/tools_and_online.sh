#!/usr/bin/env bash
# The teacher's tools beside the question types, on the real program: the
# Utilities menu opens the graphing utility, which draws an example and
# closes on Escape; Help ▸ Check for updates opens the update wizard, which
# cannot reach the maker's host here (none is configured) and says so on its
# last page; Help ▸ Send feedback opens the feedback form, which takes a typed
# message and closes on Escape; F1 on a desktop without a web browser says
# that the help page could not be opened and shows its address. Each window
# is shot. Closing without changes ends the program.
# Arguments: the program, and a folder for the screenshots.
set -euo pipefail
app=$1
shots=${2:-}
here=$(dirname "$0")
source "$here/session.sh"
source "$here/a11y.sh"

e2e_begin_with_shots "$shots"
e2e_a11y_begin
# No program on its path and no browser named: the desktop has no browser.
e2e_start_app env -u BROWSER -u DEFAULT_BROWSER PATH=/nonexistent "$app"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)

# The window once two pictures in a row agree (a caret may blink).
shot_window() {
    local previous="" before="" sum _
    [[ -n "$shots" ]] || return 0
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
# Opens the menu that many places right of File and chooses its entry that
# many steps below the first, which the keyboard opens selected (separators
# are skipped).
choose_menu_entry() {
    xdotool windowactivate --sync "$wid"
    xdotool mousemove --window "$wid" 18 10 click 1
    sleep 0.5
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    sleep 0.3
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    xdotool key Return
}
window_named() { xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$1\$" | head -1; }
wait_window() {
    e2e_wait_for 20 "the window '$1'" bash -c "xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
}
wait_gone() {
    e2e_wait_for 20 "the window '$1' to close" bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
}

# Utilities ▸ Graph and graph paper: a window of its own, beside the
# assignment.
choose_menu_entry 4 0
wait_window "Graphing and Graph Paper Utility"
graph=$(window_named "Graphing and Graph Paper Utility")
xdotool windowactivate --sync "$graph"
shot_window "$graph" graph-utility
xdotool key Escape
wait_gone "Graphing and Graph Paper Utility"

# Help ▸ Check for updates: the wizard asks, cannot connect, and offers the
# website instead.
choose_menu_entry 6 1
wait_window "Software Update"
wizard=$(window_named "Software Update")
# Every page's labels are in the window from the start; the last page alone
# names its button "Close".
e2e_wait_for 20 "the cannot-connect page" bash -c 'e2e_a11y_names_of "push button" | grep -qx Close'
shot_window "$wizard" update-wizard
xdotool windowactivate --sync "$wizard" key Escape
wait_gone "Software Update"

# Help ▸ Send feedback, a message typed, then Escape.
choose_menu_entry 6 2
wait_window "Send Feedback"
feedback=$(window_named "Send Feedback")
xdotool windowactivate --sync "$feedback"
xdotool type --delay 30 "The graphs print well."
shot_window "$feedback" feedback
xdotool key Escape
wait_gone "Send Feedback"

# F1: the help page cannot be shown, so a message under the program's name
# holds its address on a line of its own; the log says why. Return closes it.
help_page="https://help.orvanta-software.com/zerirev-precalculus/#/home"
xdotool windowactivate --sync "$wid" key F1
wait_window "Zerirev Precalculus"
message=$(window_named "Zerirev Precalculus")
# A name of several lines is dumped over as many lines.
e2e_wait_for 20 "the help address in the message" \
    bash -c "/usr/bin/python3 \"\$e2e_a11y_dump\" | grep -qxF '$help_page'"
shot_window "$message" help-not-opened
for line in "Unable to detect a web browser to launch '$help_page'" "Could not open the web page '$help_page'"; do
    grep -qF "$line" "$e2e_log" || e2e_fail "the log lacks: $line"
done
xdotool windowactivate --sync "$message" key Return
wait_gone "Zerirev Precalculus"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
