#!/usr/bin/env bash
# Print to PDF on the real program: File ▸ Print to PDF… opens "Printing
# Options"; with "Answer sheet" chosen and OK, a file name gives a PDF titled
# after the program and the heading, with the printout's page count, the
# questions, the answer sheet and the page numbers. Then three versions with
# "Save each new version" write the two version files beside the assignment,
# and the assignment stays unmodified.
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
fixture="$work/fixture.ov-zpc"
QT_QPA_PLATFORM=offscreen "$probe" doc-new "$fixture" --sets MArithmeticSequencesZPCGenerator:30 >/dev/null 2>&1 ||
    e2e_fail "the probe could not make the fixture"
# The printout of the assignment with its answer sheet, as the document
# counts it.
expected_pages=$(QT_QPA_PLATFORM=offscreen "$probe" doc-pdf "$fixture" "$work/reference.pdf" 2>/dev/null | sed -n 's/^pages=//p')
[[ "$expected_pages" =~ ^[0-9]+$ ]] && ((expected_pages >= 3)) ||
    e2e_fail "the fixture should print on three pages or more, not '$expected_pages'"

e2e_start_app "$app" "$fixture"
main_title="fixture.ov-zpc - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${main_title}\$"
wid=$(xdotool search --onlyvisible --name "^${main_title}\$" | head -1)

wait_window() {
    e2e_wait_for 30 "a window titled '$1'" bash -c "xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
    xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$1\$" | head -1
}
wait_gone() {
    e2e_wait_for 60 "the window '$1' to close" bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
}
# File ▸ Print to PDF…: the seventh entry of the File menu, opened by a
# click on its title.
open_print_to_pdf() {
    xdotool windowactivate --sync "$wid"
    xdotool mousemove --window "$wid" 18 10 click 1
    sleep 0.5
    xdotool key Down Down Down Down Down Down Down
    import -window root "$shots/$1-menu.png"
    xdotool key Return
}
# Types a path into the toolkit's file dialog and accepts it.
choose_file() {
    local dialog
    dialog=$(wait_window "Save As")
    sleep 0.5
    xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_gone "Save As"
}
# A PDF is complete once pdfinfo reads it.
wait_pdf() {
    e2e_wait_for 60 "the PDF $1" bash -c "pdfinfo '$1' >/dev/null 2>&1"
}

# --- One version, answers on an answer sheet -----------------------------------------------
open_print_to_pdf single
dialog=$(wait_window "Printing Options")
sleep 0.5
import -window "$dialog" "$shots/options-first-run.png"
# The first list is focused: the second one, up twice from "Answers in
# context", is "Answer sheet".
xdotool windowactivate --sync "$dialog" key Tab Up Up
sleep 0.3
import -window "$dialog" "$shots/options-answer-sheet.png"
xdotool key Return
wait_gone "Printing Options"
pdf="$work/single.pdf"
choose_file "$pdf"
wait_pdf "$pdf"

title=$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')
[[ "$title" == "Zerirev Precalculus - Assignment" ]] || e2e_fail "the PDF is titled '$title'"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
((pages == expected_pages)) || e2e_fail "the PDF has $pages pages, not $expected_pages"
text=$(pdftotext -layout "$pdf" -)
grep -qE '(^|[[:space:]])1\)' <<<"$text" || e2e_fail "question 1 is not in the PDF"
grep -qE '(^|[[:space:]])30\)' <<<"$text" || e2e_fail "question 30 is not in the PDF"
grep -qF 'Answers to Assignment (ID: 1)' <<<"$text" || e2e_fail "the answer sheet is not in the PDF"
for n in $(seq 1 "$pages"); do
    grep -qE "(^|[[:space:]])-$n-([[:space:]]|$)" <<<"$text" || e2e_fail "page number $n is not in the PDF"
done
pdftoppm -r 50 -png -f 1 -l 1 "$pdf" "$shots/single-page"
pdftoppm -r 50 -png -f "$pages" -l "$pages" "$pdf" "$shots/single-answers"
settings=$(cat "$e2e_settings")
grep -qx 'ansFormat=0' <<<"$settings" || e2e_fail "OK did not store the answer format"

# --- Three versions, each new one saved -----------------------------------------------------
open_print_to_pdf versions
dialog=$(wait_window "Printing Options")
sleep 0.5
# Tab order: what to print, answers, versions, scramble choices, scramble
# questions, (scope, off), regenerate, save each new version.
xdotool windowactivate --sync "$dialog" key Tab Tab ctrl+a
xdotool type --delay 20 "3"
xdotool key Tab Tab Tab Tab space
sleep 0.3
import -window "$dialog" "$shots/options-three-versions.png"
xdotool key Return
wait_gone "Printing Options"
pdf="$work/versions.pdf"
choose_file "$pdf"
wait_pdf "$pdf"
e2e_wait_for 60 "the version files" test -f "$work/fixture 3.ov-zpc"

[[ ! -e "$work/fixture 1.ov-zpc" ]] || e2e_fail "the first version was saved again"
for version in 2 3; do
    info=$(QT_QPA_PLATFORM=offscreen "$probe" doc-info "$work/fixture $version.ov-zpc" 2>/dev/null) ||
        e2e_fail "the version file $version does not open"
    grep -q "^nameLine=.*ID: $version\$" <<<"$info" || e2e_fail "the version file $version has the heading: $(grep nameLine <<<"$info")"
    grep -q '^set1=.* questions=30 ' <<<"$info" || e2e_fail "the version file $version lost questions"
done
text=$(pdftotext -layout "$pdf" -)
for version in 1 2 3; do
    grep -qF "Answers to Assignment (ID: $version)" <<<"$text" || e2e_fail "version $version is not in the PDF"
done
# The assignment is as it was: unmodified, its own file unchanged.
info=$(QT_QPA_PLATFORM=offscreen "$probe" doc-info "$fixture" 2>/dev/null)
grep -q '^nameLine=.*ID: 1$' <<<"$info" || e2e_fail "the assignment's file changed"
sleep 0.5
xdotool search --onlyvisible --name "^${main_title}\$" >/dev/null || e2e_fail "the assignment is marked modified after printing"
import -window "$wid" "$shots/after-versions.png"

# Closing asks nothing: the assignment is unmodified.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
