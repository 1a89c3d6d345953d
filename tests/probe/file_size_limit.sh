#!/usr/bin/env bash
# The probe's writes over older files under a file-size limit below the new
# file's size, with SIGXFSZ at its default action as a shell leaves it: an
# assignment (doc-new), a PDF (doc-pdf) and an options panel's PNG (panel).
# Each write fails with exit status 1, not the signal's 153, and says why
# with the system's reason; the older file stays byte for byte with nothing
# beside it.
#
# Usage: file_size_limit.sh PROBE
set -euo pipefail

probe=$1
export QT_QPA_PLATFORM=offscreen LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1" >&2; exit 1; }

out=$work/out
mkdir "$out"
panel_type=MProbabilityIndependentDependentZPCGenerator
"$probe" doc-new "$out/quiz.ov-zpc" --sets AddIntegersTestGenerator:2 >/dev/null
"$probe" doc-pdf "$out/quiz.ov-zpc" "$out/quiz.pdf" >/dev/null
"$probe" panel "$panel_type" "$out/panel.png" --preset easy >/dev/null
for file in quiz.ov-zpc quiz.pdf panel.png; do
    cp "$out/$file" "$work/$file.old"
done
limit_kb=2
for file in quiz.pdf panel.png; do
    (($(stat -c %s "$out/$file") > limit_kb * 1024)) || fail "$file is too small for the limit"
done

# Runs the probe under the limit with the signal's default action, whatever
# the caller left it at; the file named first must be kept.
expect_kept() {
    local file=$1
    shift
    local status=0
    (ulimit -f "$limit_kb" && exec env --default-signal=XFSZ "$probe" "$@") >"$work/stdout" 2>"$work/stderr" ||
        status=$?
    cmp -s "$out/$file" "$work/$file.old" || fail "$1 left $(stat -c %s "$out/$file") bytes in $file"
    ((status == 1)) || fail "$1 ended with status $status: $(cat "$work/stderr")"
    grep -qF "could not write '$out/$file': File too large" "$work/stderr" ||
        fail "$1 gave no reason: $(cat "$work/stderr")"
}

expect_kept quiz.ov-zpc doc-new "$out/quiz.ov-zpc" --sets AddIntegersTestGenerator:70
expect_kept quiz.pdf doc-pdf "$work/quiz.ov-zpc.old" "$out/quiz.pdf"
expect_kept panel.png panel "$panel_type" "$out/panel.png" --preset hard
left=$(ls -A "$out" | sort | tr '\n' ' ')
[[ "$left" == "panel.png quiz.ov-zpc quiz.pdf " ]] || fail "the folder holds: $left"
echo "ok"
