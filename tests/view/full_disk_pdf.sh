#!/usr/bin/env bash
# Writes an assignment's PDF (doc-pdf, the PDF writer) and the viewer's test
# pages (print-tests, the printer aimed at a file) over older ones on a
# small tmpfs that is full, and on one with 8 KB free: each write fails
# with a non-zero exit, and the old files stay byte for byte with nothing
# beside them. Then, with room again, the same writes succeed.
#
# Usage: full_disk_pdf.sh PROBE
set -euo pipefail

probe=$1
source "$(dirname "$0")/../support/full_disk_tmpfs.sh" 256k "$@"

export QT_QPA_PLATFORM=offscreen
"$probe" doc-new "$work/short.ov-zpc" --sets MArithmeticSequencesZPCGenerator:2 >/dev/null 2>&1 ||
    fail "the short assignment could not be made"
"$probe" doc-new "$work/long.ov-zpc" --sets MArithmeticSequencesZPCGenerator:80 >/dev/null 2>&1 ||
    fail "the long assignment could not be made"
"$probe" doc-pdf "$work/short.ov-zpc" "$disk/quiz.pdf" >/dev/null 2>&1 || fail "the first PDF failed"
"$probe" print-tests "$disk/tests.pdf" 1 >/dev/null 2>&1 || fail "the first test page failed"
cp "$disk/quiz.pdf" "$work/quiz-before.pdf"
cp "$disk/tests.pdf" "$work/tests-before.pdf"

# Each command must fail and keep its old file; `what` names it.
expect_kept() {
    local what=$1 file=$2
    shift 2
    local status=0
    "$probe" "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status -ne 0 ]] || fail "$what with ${free_kb} KB free was reported done: $(cat "$work/out")"
    grep -q "could not write '$disk/$file'" "$work/err" || fail "$what gave no reason: $(cat "$work/err")"
    cmp -s "$disk/$file" "$work/${file%.pdf}-before.pdf" ||
        fail "with ${free_kb} KB free $what left $(stat -c %s "$disk/$file") bytes"
}

for free_kb in 0 8; do
    fill_disk "$free_kb"
    expect_kept "doc-pdf" quiz.pdf doc-pdf "$work/long.ov-zpc" "$disk/quiz.pdf"
    expect_kept "print-tests" tests.pdf print-tests "$disk/tests.pdf"
    left=$(ls -A "$disk" | sort | tr '\n' ' ')
    [[ "$left" == "filler quiz.pdf tests.pdf " ]] || fail "with ${free_kb} KB free the folder holds: $left"
done

rm -f "$disk/filler"
[[ "$("$probe" doc-pdf "$work/long.ov-zpc" "$disk/quiz.pdf" 2>/dev/null)" == pages=* ]] ||
    fail "the PDF with room failed"
"$probe" print-tests "$disk/tests.pdf" 11 >/dev/null 2>&1 || fail "the test page with room failed"
for file in quiz.pdf tests.pdf; do
    cmp -s "$disk/$file" "$work/${file%.pdf}-before.pdf" && fail "$file was not replaced"
    [[ "$(tail -c 6 "$disk/$file")" == %%EOF* ]] || fail "$file does not end as a PDF"
done
echo "ok"
