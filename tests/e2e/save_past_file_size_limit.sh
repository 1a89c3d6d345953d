#!/usr/bin/env bash
# Ctrl+S in the real program run under a file-size limit below the size of
# its assignment, with the limit's signal at its default action: the program
# is not ended by the signal; it says the file could not be written, logs
# the system's reason, keeps the older file byte for byte with nothing
# beside it, and closes normally on Ctrl+Q.
# Arguments: the program, the probe, and a folder for the screenshots.
set -euo pipefail
app=$1
probe=$2
source "$(dirname "$0")/session.sh"

e2e_begin_with_shots "${3:-}"
export LC_ALL=C
work="$e2e_root/work"
mkdir -p "$work"
quiz="$work/quiz.ov-zpc"
QT_QPA_PLATFORM=offscreen "$probe" doc-new "$quiz" --sets MArithmeticSequencesZPCGenerator:200 >/dev/null 2>&1 ||
    e2e_fail "the probe could not make the fixture"
cp "$quiz" "$e2e_root/quiz.old"
limit_kb=16
(($(stat -c %s "$quiz") > limit_kb * 1024)) || e2e_fail "the fixture is too small for the limit"

e2e_start_app bash -c 'ulimit -f "$1" && exec env --default-signal=XFSZ "${@:2}"' limited "$limit_kb" "$app" "$quiz"
title="quiz.ov-zpc - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+s
box_shown() { xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name '^Zerirev Precalculus$'; }
deadline=$((SECONDS + 20))
until box_shown >/dev/null 2>&1; do
    kill -0 "$e2e_app_pid" 2>/dev/null || {
        status=0
        wait "$e2e_app_pid" || status=$?
        e2e_fail "the program ended with status $status on Ctrl+S"
    }
    ((SECONDS < deadline)) || e2e_fail "timed out after 20s waiting for the message box"
    sleep 0.2
done
sleep 0.3
import -window root "$shots/not-written.png"

lines=$(sed -E 's/^.*\((I|W|!|D)\) ?/(\1) /' "$e2e_log")
grep -qxF "(W) Could not write to file '$quiz': File too large" <<<"$lines" ||
    { echo "$lines" >&2; e2e_fail "the log does not give the reason"; }
cmp -s "$quiz" "$e2e_root/quiz.old" || e2e_fail "the old file became $(stat -c %s "$quiz") bytes"
left=$(ls -A "$work" | tr '\n' ' ')
[[ "$left" == "quiz.ov-zpc " ]] || e2e_fail "the folder holds: $left"

box=$(box_shown | head -1)
xdotool windowactivate --sync "$box" key --clearmodifiers Return
e2e_wait_for 10 "the message box to close" bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^Zerirev Precalculus\$'"
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
