# Reading what the program shows through the accessibility bus; sourced by a
# test after session.sh. The test gets a session bus of its own, and the
# program is asked to publish its widgets there.

e2e_a11y_dump=$(dirname "${BASH_SOURCE[0]}")/a11y_dump.py

# Starts a private session bus and its accessibility bus; call before the
# program starts.
e2e_a11y_begin() {
    local address_file="$e2e_root/bus-address" pid_file="$e2e_root/bus-pid"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$address_file" 4>"$pid_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    e2e_pids+=("$(head -1 "$pid_file")")
    # The accessibility bus starts on the first request for its address.
    e2e_wait_for 10 "the accessibility bus" gdbus call --session --dest org.a11y.Bus \
        --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress
}

# The entries of the list or children of the object with that accessible
# name, one per line (depth and role left out).
e2e_a11y_children() {
    /usr/bin/python3 "$e2e_a11y_dump" --under "$1" | tail -n +2 | cut -f2-
}

# The names of every object of a role ("label", "frame", ...), one per line.
e2e_a11y_names_of() {
    /usr/bin/python3 "$e2e_a11y_dump" | awk -F'\t' -v role="$1" '{ split($1, a, " "); r = substr($1, length(a[1]) + 2); if (r == role) print $2 }'
}

# Where the first object of that name is on the screen: "x y width height".
e2e_a11y_extents() {
    /usr/bin/python3 "$e2e_a11y_dump" --extents "$1"
}

# A screenshot of the whole screen into FOLDER/NAME.png (nothing without a
# folder), taken after a question over the accessibility bus: the program
# has handled the events sent before it by then, so the picture shows their
# effect.
e2e_a11y_shot() {
    local folder=$1 name=$2
    [[ -n "$folder" ]] || return 0
    mkdir -p "$folder"
    e2e_a11y_names_of frame >/dev/null
    import -window root "$folder/$name.png"
}

# Polled from child shells (e2e_wait_for ... bash -c).
export e2e_a11y_dump
export -f e2e_a11y_children e2e_a11y_names_of e2e_a11y_extents
