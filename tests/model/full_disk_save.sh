#!/usr/bin/env bash
# Saves an assignment of about 11 KB over an older one on a 64 KB tmpfs that
# is full, and on one with 8 KB free: each save fails, and the old file stays
# byte for byte with nothing beside it. Then, with room again, the same save
# succeeds and the file opens.
#
# The tmpfs is mounted in a mount namespace of this script's own (as root,
# or as the root of a user namespace), so nothing outside sees it. Where no
# such namespace or mount can be made the test is skipped (exit 77); the
# unit tests cover the same failures through a file-size limit everywhere.
#
# Usage: full_disk_save.sh PROBE
set -euo pipefail

probe=$1
skip() { echo "skipped: $1"; exit 77; }
fail() { echo "FAIL: $1" >&2; exit 1; }

if [[ "${ZPC_FULL_DISK_NAMESPACE:-}" != 1 ]]; then
    for flags in -m -rm; do
        if unshare "$flags" true 2>/dev/null; then
            ZPC_FULL_DISK_NAMESPACE=1 exec unshare "$flags" bash "$0" "$@"
        fi
    done
    skip "no mount namespace can be made here"
fi

work=$(mktemp -d)
disk=$work/disk
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$disk"
mount -t tmpfs -o size=64k zpc-full-disk "$disk" 2>/dev/null || skip "no tmpfs can be mounted here"

export QT_QPA_PLATFORM=offscreen
quiz=$disk/quiz.ov-zpc
"$probe" doc-new "$quiz" --sets MArithmeticSequencesZPCGenerator:10 >/dev/null 2>&1 || fail "the first save failed"
cp "$quiz" "$work/before.ov-zpc"

for free_kb in 0 8; do
    rm -f "$disk/filler"
    # Fill the disk, then give back what the case leaves free.
    dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null || true
    if ((free_kb > 0)); then
        truncate -s "-${free_kb}K" "$disk/filler"
    fi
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
