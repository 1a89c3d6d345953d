#!/usr/bin/env bash
# The program starts in a fresh session, shows its main window, opens each
# menu by its Alt key, closes on Ctrl+Q, and leaves the banner, the closing
# line and its settings behind.
# Arguments: the program, and a folder for the screenshots.
set -euo pipefail
app=$1
shots=${2:-}
source "$(dirname "$0")/session.sh"

e2e_begin
e2e_seed_quiet_settings
e2e_start_app "$app" 2>"$e2e_root/stderr"

title="Assignment - Zerirev Precalculus"
e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
name=$(xprop -id "$wid" _NET_WM_NAME)
[[ "$name" == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]] || e2e_fail "window title: $name"

if [[ -n "$shots" ]]; then
    mkdir -p "$shots"
    import -window root "$shots/startup.png"
fi

# Each menu opens by its Alt key: a second visible window of the program
# (the menu's popup) appears, and Escape closes it again. The File and the
# Orvanta Works menus are shot as opened.
count_windows() { xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | wc -l; }
before=$(count_windows)
for menu in f:file e:edit v:view d:modify u:utilities o:orvanta-works h:help; do
    xdotool windowactivate --sync "$wid"
    xdotool key --clearmodifiers "alt+${menu%%:*}"
    e2e_wait_for 10 "the ${menu#*:} menu" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid | wc -l) > $before ))"
    if [[ -n "$shots" && ( "${menu#*:}" == file || "${menu#*:}" == orvanta-works ) ]]; then
        sleep 0.3
        import -window root "$shots/menu-${menu#*:}.png"
    fi
    xdotool key Escape
    e2e_wait_for 10 "the ${menu#*:} menu to close" bash -c "(( \$(xdotool search --onlyvisible --pid $e2e_app_pid | wc -l) == $before ))"
done

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+q
e2e_wait_app_exit 20

[[ -f "$e2e_log" ]] || e2e_fail "no log at $e2e_log"
# The lines without their time stamps.
lines=$(sed -E 's/^.*\((I|W|!|D)\) ?/(\1) /' "$e2e_log")
expect_line() { grep -qxF -- "$1" <<<"$lines" || { echo "$lines" >&2; e2e_fail "log lacks: $1"; }; }
expect_line "(I) $(printf '%.0s-' {1..75})"
expect_line "(I) Zerirev Precalculus - v3.07"
expect_line "(I) Proxy selection: None"
expect_line "(I) Not checking for updates.  Option is off."
expect_line "(I) Not checking for notifications.  The option is off."
grep -q '^(I) Running on Qt ' <<<"$lines" || e2e_fail "log lacks the Qt version"
[[ "$(tail -n 1 <<<"$lines")" == "(I) Program ending normally." ]] || e2e_fail "last log line: $(tail -n 1 <<<"$lines")"
# The proxy is chosen after the banner and before the network report.
order=$(grep -nE 'Zerirev Precalculus - v|Proxy selection|Available network backends' <<<"$lines" | cut -d: -f1 | tr '\n' ' ')
read -r banner proxy network <<<"$order"
((banner < proxy && proxy < network)) || e2e_fail "banner, proxy and network report out of order: $order"

# The close wrote the preferences; the seeded values survived, and no
# password or error reached the settings or the log.
for key in 'Auto%20check%20for%20updates=0' 'ShowNotifications=0' 'ProxyChoice=0' 'LastRunVersion=3.07' 'Letters=ABCDE'; do
    grep -qxF "$key" "$e2e_settings" || e2e_fail "settings lack $key"
done
grep -q '^Design=' "$e2e_settings" && e2e_fail "a password is in the settings file"
grep -q '^(!)' <<<"$lines" && e2e_fail "error lines in the log"
# A key with two owners in the window is answered by neither.
if grep -qi 'ambiguous' "$e2e_root/stderr" "$e2e_log"; then
    e2e_fail "an ambiguous shortcut: $(grep -hi ambiguous "$e2e_root/stderr" "$e2e_log")"
fi
echo "PASS"
