# A display and a window manager of the tests' own (Xvfb and openbox), and waits on what they
# show. Every wait is for a state, bounded only as a guard against a hang. The caller keeps the
# started processes in the array pids and ends them on exit.

guard() { timeout 60 "$@"; }

start_x_session() { # folder for the logs
    exec 3<> "$1/display"
    # No reset when the last client leaves: the check below is a client, and a server that resets
    # refuses the window manager that connects at that moment.
    Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 -nolisten tcp > "$1/xvfb.log" 2>&1 &
    pids+=($!)
    guard bash -c "until [ -s '$1/display' ]; do sleep 0.1; done" || { echo "no X server"; exit 1; }
    export DISPLAY=":$(head -n 1 "$1/display")"
    guard bash -c 'until xdpyinfo > /dev/null 2>&1; do sleep 0.1; done' \
        || { echo "the X server does not answer"; cat "$1/xvfb.log"; exit 1; }
    # Ready once it names itself on the root window; started again should it end before that.
    # A home of its own, so that window managers of tests that run at the same time share no
    # files.
    mkdir -p "$1/openbox-home"
    local attempt
    for attempt in 1 2 3; do
        HOME="$1/openbox-home" XDG_CONFIG_HOME="$1/openbox-home" XDG_CACHE_HOME="$1/openbox-home" \
            openbox > "$1/openbox-$attempt.log" 2>&1 &
        pids+=($!)
        guard bash -c "until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
            do kill -0 $! 2> /dev/null || exit 1; sleep 0.1; done" && return 0
    done
    echo "no window manager"
    cat "$1/xvfb.log" "$1"/openbox-*.log
    exit 1
}

wait_window() { # exact title; prints the window
    # Searched again until found: a search that meets a window closing under it (a menu that
    # goes as the box opens) ends with an X error.
    guard bash -c 'until xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
        do sleep 0.1; done' _ "$1"
}

wait_gone() { # pid
    guard bash -c "while kill -0 $1 2>/dev/null; do sleep 0.1; done"
}
