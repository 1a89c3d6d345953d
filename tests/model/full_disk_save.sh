#!/usr/bin/env bash
# Saves an assignment of about 11 KB over an older one on a 64 KB tmpfs that
# is full, and on one with 8 KB free: each save fails, and the old file stays
# byte for byte with nothing beside it. Then, with room again, the same save
# succeeds and the file opens.
#
# Usage: full_disk_save.sh PROBE
set -euo pipefail

probe=$1
source "$(dirname "$0")/../support/full_disk_tmpfs.sh" 64k "$@"

export QT_QPA_PLATFORM=offscreen
quiz=$disk/quiz.ov-zpc
"$probe" doc-new "$quiz" --sets MArithmeticSequencesZPCGenerator:10 >/dev/null 2>&1 || fail "the first save failed"
cp "$quiz" "$work/before.ov-zpc"

for free_kb in 0 8; do
    fill_disk "$free_kb"
    status=0
    "$probe" doc-new "$quiz" --sets MArithmeticSequencesZPCGenerator:60 >/dev/null 2>"$work/err" || status=$?
    [[ $status -ne 0 ]] || fail "a save with ${free_kb} KB free was reported done"
    cmp -s "$quiz" "$work/before.ov-zpc" ||
        fail "with ${free_kb} KB free the old file became $(stat -c %s "$quiz") bytes"
    left=$(ls -A "$disk" | sort | tr '\n' ' ')
    [[ "$left" == "filler quiz.ov-zpc " ]] || fail "with ${free_kb} KB free the folder holds: $left"
done

rm -f "$disk/filler"
"$probe" doc-new "$quiz" --sets MArithmeticSequencesZPCGenerator:60 >/dev/null 2>&1 || fail "the save with room failed"
"$probe" doc-info "$quiz" 2>/dev/null | grep -q '^set1=.* questions=60 ' || fail "the saved file does not open"
echo "ok"
