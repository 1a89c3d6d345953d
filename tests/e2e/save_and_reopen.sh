#!/usr/bin/env bash
# The file commands on the real program: an assignment given on the command
# line opens; Save As under "quiz.txt" shows the "New File Name" box and
# writes "quiz.ov-zpc"; opening that file again shows the same pages; an
# empty and a damaged file each give their message and leave the open
# assignment; Merge asks for its method and Cancel merges nothing.
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
shots=${3:-$(mktemp -d)}
source "$(dirname "$0")/session.sh"

e2e_begin
e2e_seed_quiet_settings
mkdir -p "$shots"
work="$e2e_root/work"
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$probe" doc-new "$work/fixture.ov-zpc" --sets MArithmeticSequencesZPCGenerator:10 >/dev/null 2>&1 ||
    e2e_fail "the probe could not make the fixture"
: >"$work/empty.ov-zpc"
printf "not an assignment %.0s" {1..20} >"$work/damaged.ov-zpc"

e2e_start_app "$app" "$work/fixture.ov-zpc"

main_title() { echo "$1 - Zerirev Precalculus"; }
wait_main() {
    e2e_wait_for 30 "the window titled '$(main_title "$1")'" xdotool search --onlyvisible --name "^$(main_title "$1")\$"
}
wait_main fixture.ov-zpc
wid=$(xdotool search --onlyvisible --name "^$(main_title fixture.ov-zpc)\$" | head -1)

# The window of the program whose title is exactly $1.
wait_window() {
    e2e_wait_for 20 "a window titled '$1'" bash -c "xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
    xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$1\$" | head -1
}
wait_gone() {
    e2e_wait_for 20 "the window '$1' to close" bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
}
# The pages of the assignment: the window right of the dock and below the
# toolbar (the dock's text cursor blinks and is left out).
shoot_pages() {
    import -window "$wid" "$shots/$1-window.png"
    local size width height
    size=$(identify -format '%w %h' "$shots/$1-window.png")
    read -r width height <<<"$size"
    convert "$shots/$1-window.png" -strip -crop "$((width * 75 / 100))x$((height - 80))+$((width * 25 / 100))+60" +repage \
        "$shots/$1.png"
}
# Types a path into the toolkit's file dialog titled $1 and accepts it.
choose_file() {
    local dialog
    dialog=$(wait_window "$1")
    sleep 0.5
    xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
}
# Waits for the program to settle: the pages are drawn when two shots agree.
settle_and_shoot() {
    local previous=""
    for _ in $(seq 1 20); do
        sleep 0.5
        shoot_pages "$1"
        local sum
        sum=$(identify -format '%#' "$shots/$1.png")
        [[ "$sum" == "$previous" ]] && return 0
        previous=$sum
    done
    e2e_fail "the pages never settled for $1"
}

xdotool windowactivate --sync "$wid"
settle_and_shoot opened

# Save As (the fifth entry of the File menu, opened by a click on its
# title) under a name with another extension.
xdotool windowactivate --sync "$wid"
xdotool mousemove --window "$wid" 18 10 click 1
sleep 0.5
xdotool key Down Down Down Down Down Return
choose_file "Save As" "$work/quiz.txt"
box=$(wait_window "New File Name")
sleep 0.5
import -window "$box" "$shots/new-file-name.png"
xdotool windowactivate --sync "$box" key Return
wait_gone "New File Name"
wait_main quiz.ov-zpc
[[ -f "$work/quiz.ov-zpc" ]] || e2e_fail "quiz.ov-zpc was not written"
[[ ! -e "$work/quiz.txt" ]] || e2e_fail "quiz.txt was written"
info() { QT_QPA_PLATFORM=offscreen "$probe" doc-info "$1" 2>/dev/null; }
[[ "$(info "$work/quiz.ov-zpc")" == "$(info "$work/fixture.ov-zpc")" ]] || e2e_fail "the saved file differs from the fixture"
settle_and_shoot saved

# Open the saved file again: the same pages.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+o
choose_file "Open Assignment" "$work/quiz.ov-zpc"
wait_main quiz.ov-zpc
settle_and_shoot reopened
compare -metric AE "$shots/saved.png" "$shots/reopened.png" null: 2>"$shots/reopen-diff.txt" ||
    e2e_fail "the reopened pages differ in $(cat "$shots/reopen-diff.txt") pixels"

# An empty and a damaged file: their messages, and the assignment stays.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+o
choose_file "Open Assignment" "$work/empty.ov-zpc"
box=$(wait_window "Zerirev Precalculus")
sleep 0.5
import -window "$box" "$shots/empty-file.png"
xdotool windowactivate --sync "$box" key Return
wait_gone "Zerirev Precalculus"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+o
choose_file "Open Assignment" "$work/damaged.ov-zpc"
box=$(wait_window "Corrupted File")
sleep 0.5
import -window "$box" "$shots/damaged-file-1.png"
xdotool windowactivate --sync "$box" key Return
box=$(wait_window "Zerirev Precalculus")
sleep 0.5
import -window "$box" "$shots/damaged-file-2.png"
xdotool windowactivate --sync "$box" key Return
wait_gone "Zerirev Precalculus"
wait_main quiz.ov-zpc
settle_and_shoot after-failures
compare -metric AE "$shots/saved.png" "$shots/after-failures.png" null: 2>"$shots/failures-diff.txt" ||
    e2e_fail "the pages changed after the failed opens: $(cat "$shots/failures-diff.txt") pixels"

# Merge asks for the method; Cancel merges nothing and leaves it unmodified.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+m
choose_file "Merge Assignments" "$work/fixture.ov-zpc"
dialog=$(wait_window "Merge Method")
sleep 0.5
import -window "$dialog" "$shots/merge-method.png"
xdotool windowactivate --sync "$dialog" key Escape
wait_gone "Merge Method"
wait_main quiz.ov-zpc

# About, the last entry of the Help menu, reached from the File menu.
xdotool windowactivate --sync "$wid"
xdotool mousemove --window "$wid" 18 10 click 1
sleep 0.5
xdotool key Left Up Return
about=$(wait_window "About Zerirev Precalculus")
sleep 0.5
import -window "$about" "$shots/about.png"
xdotool windowactivate --sync "$about" key Return
wait_gone "About Zerirev Precalculus"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20

lines=$(sed -E 's/^.*\((I|W|!|D)\) ?/(\1) /' "$e2e_log")
expect_line() { grep -qxF -- "$1" <<<"$lines" || { echo "$lines" >&2; e2e_fail "log lacks: $1"; }; }
expect_line "(I) Changing file name from 'quiz.txt' to 'quiz.ov-zpc'"
expect_line "(W) Failed to deserialize file '$work/damaged.ov-zpc'"
grep -qF "recentFiles=$work/quiz.ov-zpc" "$e2e_settings" || e2e_fail "the saved file is not the most recent file"
echo "PASS"
