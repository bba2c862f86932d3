#!/usr/bin/env bash
# What a screen reader finds in the main window, through AT-SPI as Orca reads it, under a real X
# server and window manager with a session bus of the test's own: the unit and calendar choices
# are radio buttons, checked as the window shows them, also after a key chooses another.
# Usage: screen_reader_test.sh PATH_TO_VELMORA
set -uo pipefail

if [ -z "${VELMORA_TEST_BUS:-}" ]; then
    VELMORA_TEST_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program="$(realpath "$1")"
reader="$(dirname "$(realpath "$0")")/screen_reader.py"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# shellcheck source=../../scripts/x_session.sh
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session "$work"

# Qt speaks to AT-SPI when a screen reader asks for it; here the test asks, as Orca's settings do.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 HOME="$work/home" VELMORA_HOME="$work/home"
mkdir -p "$HOME"

"$program" > "$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)
window=$(wait_window "Velmora [0-9.]*")
guard xdotool windowactivate --sync "$window"

radios() { # name=state the window is waited for
    guard /usr/bin/python3 "$reader" "radio button" "$@" | tr '\n' ' '
}
check "at the start: seven radio buttons, the day and the 1st calendar checked" \
    "1th Calendar=checked 2nd Calendar=unchecked Both Calendars=unchecked Day(s)=checked Month(s)=unchecked Week(s)=unchecked Year(s)=unchecked " \
    "$(radios "Day(s)=checked" "1th Calendar=checked")"
check "no choice is a check box" "" \
    "$(guard /usr/bin/python3 "$reader" "check box" | grep -E 'Day\(s\)|Month|Calendar')"

xdotool key ctrl+m ctrl+3
check "after Ctrl+M and Ctrl+3" \
    "1th Calendar=unchecked 2nd Calendar=unchecked Both Calendars=checked Day(s)=unchecked Month(s)=checked Week(s)=unchecked Year(s)=unchecked " \
    "$(radios "Month(s)=checked" "Both Calendars=checked" "Day(s)=unchecked" "1th Calendar=unchecked")"

xdotool key Escape
wait_gone $velmora
finish
