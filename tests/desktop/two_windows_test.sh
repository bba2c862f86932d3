#!/usr/bin/env bash
# Two windows of the program at once on one data folder, under a real X server and window manager
# (Xvfb and openbox), typed at as people type: neither undoes the other's holidays or choices,
# also while one's Holidays box stays open.
# Usage: two_windows_test.sh PATH_TO_VELMORA VERSION
set -uo pipefail

program="$(realpath "$1")"
title="Velmora $2"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# shellcheck source=../../scripts/x_session.sh
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session "$work"

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 # libraries under X keep some memory
unset TZ XDG_DATA_HOME XDG_CONFIG_HOME LANGUAGE LC_ALL LC_TIME LC_MESSAGES
export LANG=C.UTF-8 HOME="$work/home" VELMORA_HOME="$work/data"
mkdir -p "$HOME" "$VELMORA_HOME"
holidays="$VELMORA_HOME/holidays.ics"
settings="$VELMORA_HOME/velmora.conf"

window_of() { # pid, exact title; prints the window
    guard bash -c 'until xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        head -n 1 | grep .; do sleep 0.1; done' _ "$1" "$2"
}

start() { # name; sets the variables pid_NAME and window_NAME
    "$program" > "$work/$1.log" 2>&1 &
    pids+=($!)
    printf -v "pid_$1" %s $!
    printf -v "window_$1" %s "$(window_of $! "$title")"
}

# From the menus by F10 and the letter of Edit, Holidays.
open_holidays() { # name of the window
    local pid="pid_$1" window="window_$1"
    guard xdotool windowactivate --sync "${!window}"
    local menus="until [ \$(xdotool search --onlyvisible --pid ${!pid} | wc -l) -ge 2 ]
        do sleep 0.1; done"
    xdotool key F10
    guard bash -c "$menus"
    xdotool key Right
    guard bash -c "$menus"
    xdotool key h
    guard xdotool windowactivate --sync "$(window_of "${!pid}" "Holidays")"
}

# In the Holidays box that has the focus: the day as a whole date, its name and Enter.
add_holiday() { # date, name
    xdotool key alt+f ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key alt+n
    xdotool type --delay 20 "$2"
    xdotool key Return
    guard bash -c 'until grep -qs "^SUMMARY:$1" "$2"; do sleep 0.1; done' _ "$2" "$holidays"
}

close_holidays() { # name of the window
    local pid="pid_$1"
    xdotool key Escape
    guard bash -c 'while xdotool search --all --onlyvisible --pid "$1" --name "^Holidays\$" >/dev/null
        do sleep 0.1; done' _ "${!pid}"
}

in_file() { # file, lines expected in it; prints those found, in the order given
    local line
    for line in "${@:2}"; do tr -d '\r' < "$1" | grep -qx -- "$line" && echo "$line"; done
}

start a
start b

# A adds, B adds, A adds: each change onto the file as the other left it.
open_holidays a
add_holiday 2030-01-01 Alpha
close_holidays a
open_holidays b
add_holiday 2030-01-02 Bravo
close_holidays b
open_holidays a
add_holiday 2030-01-03 Charlie
close_holidays a
check "A, B and A added holidays: all three kept" "SUMMARY:Alpha SUMMARY:Bravo SUMMARY:Charlie" \
    "$(in_file "$holidays" SUMMARY:Alpha SUMMARY:Bravo SUMMARY:Charlie | xargs)"

# B's box stays open while A adds a day; B then adds one in it, onto the file with A's day.
open_holidays b
open_holidays a
add_holiday 2030-01-04 Delta
close_holidays a
guard xdotool windowactivate --sync "$(window_of "$pid_b" Holidays)"
add_holiday 2030-01-05 Echo
close_holidays b
check "B added in a box opened before A's day: all five kept" \
    "SUMMARY:Alpha SUMMARY:Bravo SUMMARY:Charlie SUMMARY:Delta SUMMARY:Echo" \
    "$(in_file "$holidays" SUMMARY:Alpha SUMMARY:Bravo SUMMARY:Charlie SUMMARY:Delta SUMMARY:Echo |
        xargs)"

# A changes the unit, B the interval, A includes the end date: each choice kept.
guard xdotool windowactivate --sync "$window_a"
xdotool key ctrl+w
guard bash -c 'until grep -qs "^unit=weeks" "$1"; do sleep 0.1; done' _ "$settings"
guard xdotool windowactivate --sync "$window_b"
xdotool key F9 5 Tab
guard bash -c 'until grep -qs "^interval=5" "$1"; do sleep 0.1; done' _ "$settings"
guard xdotool windowactivate --sync "$window_a"
xdotool key ctrl+e
guard bash -c 'until grep -qs "^includeEndDate=true" "$1"; do sleep 0.1; done' _ "$settings"
check "A's unit, B's interval and A's end date all kept" \
    "unit=weeks interval=5 includeEndDate=true" \
    "$(in_file "$settings" unit=weeks interval=5 includeEndDate=true | xargs)"

for name in a b; do
    window="window_$name" pid="pid_$name"
    guard xdotool windowactivate --sync "${!window}"
    xdotool key Escape
    wait_gone "${!pid}"
done
check "nothing left beside the files" "" \
    "$(cd "$VELMORA_HOME" && ls | grep -v -x -e holidays.ics -e holidays.ics.lock -e velmora.conf)"

finish
