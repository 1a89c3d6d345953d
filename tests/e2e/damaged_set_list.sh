#!/usr/bin/env bash
# A damaged file of the older keyed layout given on the command line (by
# default one whose set list's type code lost a bit): the program says the
# file is corrupted and could not be opened, and shows an assignment of no
# file instead of the file's sets or settings gone. Ctrl+S then asks for a
# name, and after Escape the damaged file is as it was, byte for byte, with
# nothing beside it; Ctrl+Q closes without a question.
# Arguments: the program, a folder for the screenshots, and the name of the
# damaged file in tests/model/data/damaged-keys.
set -euo pipefail
app=$1
source "$(dirname "$0")/session.sh"

e2e_begin_with_shots "${2:-}"
work="$e2e_root/work"
mkdir -p "$work"
name=${3:-legacy-set-list-type-one-bit.ov-zpc}
damaged="$work/$name"
cp "$(dirname "$0")/../model/data/damaged-keys/$name" "$damaged"
chmod u+w "$damaged"
cp "$damaged" "$e2e_root/damaged.old"

e2e_start_app "$app" "$damaged"
box=$(e2e_wait_window "Corrupted File")
sleep 0.3
import -window root "$shots/corrupted-file.png"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
box=$(e2e_wait_window "Zerirev Precalculus")
sleep 0.3
import -window root "$shots/could-not-open.png"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
e2e_wait_gone "Zerirev Precalculus"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 20 "the window titled '$title'" xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^${title}\$"
wid=$(xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^${title}\$" | head -1)
if xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$name - Zerirev Precalculus\$" >/dev/null 2>&1; then
    e2e_fail "the damaged file is the window's file"
fi

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+s
dialog=$(e2e_wait_window "Save As")
sleep 0.5
import -window root "$shots/save-as.png"
xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
e2e_wait_gone "Save As"

cmp -s "$damaged" "$e2e_root/damaged.old" || e2e_fail "the damaged file became $(stat -c %s "$damaged") bytes"
left=$(ls -A "$work" | tr '\n' ' ')
[[ "$left" == "$name " ]] || e2e_fail "the folder holds: $left"
grep -qF "File is probably corrupted (a record could not be read)" "$e2e_log" ||
    e2e_fail "the log does not say why the file was refused"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20
echo "PASS"
