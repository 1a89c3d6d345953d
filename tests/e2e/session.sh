# Shared helpers of the end-to-end tests; sourced by a test running inside
# xvfb-run. Each test gets a fresh home, settings and data folder, a window
# manager, and leaves no process behind.

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds, or fails the test after the timeout.
e2e_wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || e2e_fail "timed out after ${seconds}s waiting for $what"
        sleep 0.2
    done
}

e2e_pids=()
e2e_cleanup() {
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [[ -n "${e2e_root:-}" ]] && rm -rf "$e2e_root"
}

# Isolates the session and starts the window manager.
e2e_begin() {
    [[ -n "${DISPLAY:-}" ]] || e2e_fail "no display: run the test under xvfb-run"
    e2e_root=$(mktemp -d)
    trap e2e_cleanup EXIT
    export HOME="$e2e_root/home" XDG_CONFIG_HOME="$e2e_root/config" XDG_DATA_HOME="$e2e_root/data" \
        XDG_RUNTIME_DIR="$e2e_root/run" QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS http_proxy https_proxy all_proxy
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    e2e_settings="$XDG_CONFIG_HOME/Orvanta Software/Zerirev Precalculus.conf"
    e2e_log="$XDG_DATA_HOME/Orvanta Software/Zerirev Precalculus/debug.log"
    # On a busy machine the window manager can take well over ten seconds
    # to come up, and one that gave up starting is started again.
    local wm deadline=$((SECONDS + 120))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < deadline)) || e2e_fail "timed out after 120s waiting for the window manager"
        if [[ -z "${wm:-}" ]] || ! kill -0 "$wm" 2>/dev/null; then
            openbox >/dev/null 2>&1 &
            wm=$!
            e2e_pids+=("$wm")
        fi
        sleep 0.2
    done
}

# Settings under which the program reaches nothing on the network.
e2e_seed_quiet_settings() {
    mkdir -p "$(dirname "$e2e_settings")"
    cat >"$e2e_settings" <<'CONF'
[Defaults]
Auto%20check%20for%20updates=0
ShowNotifications=0

[Proxy]
ProxyChoice=0
CONF
}

# The usual start: an isolated session with quiet settings and a folder for
# the screenshots, the one given or one inside the session; sets shots.
e2e_begin_with_shots() {
    e2e_begin
    e2e_seed_quiet_settings
    shots=${1:-$e2e_root/shots}
    mkdir -p "$shots"
}

# Starts the program; its id is in e2e_app_pid.
e2e_start_app() {
    "$@" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
}

# Waits for the program to end by itself and checks its exit status.
e2e_wait_app_exit() {
    local seconds=$1
    e2e_wait_for "$seconds" "the program to end" bash -c "! kill -0 $e2e_app_pid"
    local status=0
    wait "$e2e_app_pid" || status=$?
    ((status == 0)) || e2e_fail "the program ended with status $status"
}

# Writes an assignment of ten arithmetic-sequence questions with the probe
# (argument: the probe), starts the program (first argument) on it and waits
# for its window, which becomes active; sets e2e_fixture and wid.
e2e_open_ten_questions() {
    local app=$1 probe=$2 title="ten.ov-zpc - Zerirev Precalculus"
    e2e_fixture="$e2e_root/ten.ov-zpc"
    QT_QPA_PLATFORM=offscreen "$probe" doc-new "$e2e_fixture" --sets MArithmeticSequencesZPCGenerator:10 \
        >/dev/null 2>&1 || e2e_fail "the probe could not write the fixture"
    e2e_start_app "$app" "$e2e_fixture"
    e2e_wait_for 30 "the main window" xdotool search --onlyvisible --name "^${title}\$"
    wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
    xdotool windowactivate --sync "$wid"
}

# The question highlight's bounding box "W H X Y" in screenshot $1 of the
# folder $shots, or nothing.
e2e_highlight_box() {
    local box
    box=$(convert "$shots/$1.png" -fill black +opaque 'rgb(255,242,0)' -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    ((BASH_REMATCH[1] > 20 && BASH_REMATCH[2] > 5)) || return 0
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
}

# Waits for a window of the program titled exactly $1 and prints its id.
e2e_wait_window() {
    e2e_wait_for 20 "a window titled '$1'" bash -c "xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
    xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$1\$" | head -1
}

# Waits for the program's window titled exactly $1 to close.
e2e_wait_gone() {
    e2e_wait_for 20 "the window '$1' to close" bash -c "! xdotool search --all --onlyvisible --pid $e2e_app_pid --name '^$1\$'"
}
