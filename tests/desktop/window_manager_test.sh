#!/usr/bin/env bash
# The program under a real X server and window manager (Xvfb and openbox): what the window
# manager shows and allows, which the offscreen tests cannot see.
# Usage: window_manager_test.sh PATH_TO_VELMORA VERSION
set -uo pipefail

program="$(realpath "$1")"
title="Velmora $2"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# shellcheck source=../../scripts/x_session.sh
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session "$work"

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 # libraries under X keep some memory
unset TZ VELMORA_HOME XDG_DATA_HOME XDG_CONFIG_HOME
export HOME="$work/home" # the user's own folders stay out of it
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere" # the program keeps its dates in its data folder, not here

property() { # window, property
    xprop -id "$1" "$2" | sed 's/^[^=]*= //'
}

# Without a display, or with one that is not there, one clear line and no abort; "-display" as
# every Qt program takes it.
for case in "no display:-u DISPLAY -u WAYLAND_DISPLAY" "a display not there:DISPLAY=:1999"; do
    name="${case%%:*}"
    # shellcheck disable=SC2086 # the case's words are env's arguments
    env -u QT_QPA_PLATFORM ${case#*:} "$program" > "$work/out" 2> "$work/err"
    check "$name: exit code" "1" "$?"
    check "$name: the message" "1" "$(grep -c "no display to show the window on.*-platform offscreen.*velmora --help" "$work/err")"
    check "$name: nothing else of Qt's" "" "$(grep -E "qt\.qpa|Reinstall|Abort" "$work/err")"
done
env -u DISPLAY -u QT_QPA_PLATFORM "$program" -display "$DISPLAY" > "$work/by-argument.log" 2>&1 &
velmora=$!
pids+=($velmora)
window=$(wait_window "$title")
check "-display opens the window" "yes" "$([ -n "$window" ] && echo yes)"
guard xdotool windowactivate --sync "$window"
xdotool key Escape
wait_gone $velmora

# Start-up with a short date.dat: the message box carries the program's name alone, and Ctrl+X
# in it ends the program once the box is answered, without the main window.
mkdir "$work/short" && head -c 10 /dev/zero > "$work/short/date.dat"
VELMORA_HOME="$work/short" "$program" > "$work/short.log" 2>&1 &
velmora=$!
pids+=($velmora)
box=$(wait_window "Velmora")
check "start-up message box" "yes" "$([ -n "$box" ] && echo yes)"
guard xdotool windowactivate --sync "$box"
xdotool key ctrl+x
check "the box waits for its answer" "yes" "$(kill -0 $velmora 2>/dev/null && echo yes)"
xdotool key Return
wait_gone $velmora
check "Ctrl+X then OK ended the program" "no" "$(kill -0 $velmora 2>/dev/null && echo yes || echo no)"
check "the main window never opened" "" "$(xdotool search --name "^$title\$" 2>/dev/null)"

# The main window: an ordinary top-level window with its caption as given, minimisable and
# closable, neither resizable nor maximisable.
"$program" > "$work/main.log" 2>&1 &
velmora=$!
pids+=($velmora)
window=$(wait_window "$title")
check "main window caption" "\"$title\"" "$(property "$window" _NET_WM_NAME)"
check "main window type" "_NET_WM_WINDOW_TYPE_NORMAL" "$(property "$window" _NET_WM_WINDOW_TYPE)"
check "main window class, as the launcher names it" '"velmora", "velmora"' "$(property "$window" WM_CLASS)"
check "main window owner" "" "$(xprop -id "$window" WM_TRANSIENT_FOR | grep 'window id')"
check "main window not modal" "" "$(property "$window" _NET_WM_STATE | grep -o MODAL)"
actions=$(property "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE CLOSE; do
    check "main window allows $action" "yes" "$(grep -q "_NET_WM_ACTION_$action" <<< "$actions" && echo yes)"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    check "main window refuses $action" "" "$(grep -o "_NET_WM_ACTION_$action" <<< "$actions")"
done

# The About box from the window menu of a right click on the background: its caption as
# given, and Enter presses its OK.
guard xdotool windowactivate --sync "$window"
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
xdotool mousemove --window "$window" 3 $((height - 3)) click 3
guard bash -c 'until [ "$(xdotool search --onlyvisible --class velmora | wc -l)" -ge 2 ]; do
        sleep 0.1; done' # the menu is open
xdotool key Up Return
about=$(wait_window "About $title")
check "About box caption" "\"About $title\"" "$(property "$about" _NET_WM_NAME)"
guard xdotool windowactivate --sync "$about"
xdotool key Return
guard bash -c "while xdotool search --onlyvisible --name '^About $title\$' >/dev/null; do sleep 0.1; done"
check "Enter closed the About box" "" "$(xdotool search --onlyvisible --name "^About $title\$")"

# The Holidays box, from the menus by F10 and its letter: owned by the main window, so that
# minimising either takes both along and neither is left apart, blocked or hidden.
menus_open() { # at least this many of the program's windows shown
    guard bash -c "until [ \"\$(xdotool search --onlyvisible --class velmora | wc -l)\" -ge $1 ]; do
        sleep 0.1; done"
}
state() { # window: Normal or Iconic
    xprop -id "$1" WM_STATE | sed -n 's/^.*window state: //p'
}
guard xdotool windowactivate --sync "$window"
xdotool key F10
menus_open 2
xdotool key Right
menus_open 2
xdotool key h
holidays=$(wait_window "Holidays")
check "Holidays box opened by F10, Right, H" "yes" "$([ -n "$holidays" ] && echo yes)"
check "Holidays box owner" "$(printf '0x%x' "$window")" \
    "$(xprop -id "$holidays" WM_TRANSIENT_FOR | sed -n 's/^.*window id # //p')"
xdotool windowminimize "$holidays"
guard bash -c "until xprop -id $window WM_STATE | grep -q Iconic; do sleep 0.1; done"
check "minimising the box takes the main window along" "Iconic Iconic" "$(state "$window") $(state "$holidays")"
xdotool windowactivate "$window"
guard bash -c "while xprop -id $holidays WM_STATE | grep -q Iconic; do sleep 0.1; done"
check "restoring the main window brings the box back" "Normal Normal" "$(state "$window") $(state "$holidays")"
xdotool windowminimize "$window"
guard bash -c "until xprop -id $holidays WM_STATE | grep -q Iconic; do sleep 0.1; done"
check "minimising the main window takes the box along" "Iconic Iconic" "$(state "$window") $(state "$holidays")"
xdotool windowactivate "$window"
guard bash -c "while xprop -id $holidays WM_STATE | grep -q Iconic; do sleep 0.1; done"
guard xdotool windowactivate --sync "$holidays"
xdotool key Escape
guard bash -c "while xdotool search --onlyvisible --name '^Holidays\$' >/dev/null; do sleep 0.1; done"

# Escape ends the program without saving.
guard xdotool windowactivate --sync "$window"
xdotool key Escape
wait_gone $velmora
check "Escape ended the program" "no" "$(kill -0 $velmora 2>/dev/null && echo yes || echo no)"
check "nothing saved" "" "$(find "$work" -name date.dat -not -path "$work/short/*")"

# Started from anywhere, it keeps its dates in ~/.local/share/velmora, or under $XDG_DATA_HOME.
for case in "$HOME/.local/share/velmora:" "$work/data/velmora:XDG_DATA_HOME=$work/data"; do
    folder="${case%%:*}"
    env ${case#*:} "$program" > "$work/save.log" 2>&1 &
    velmora=$!
    pids+=($velmora)
    window=$(wait_window "$title")
    guard xdotool windowactivate --sync "$window"
    xdotool key ctrl+s
    guard bash -c "until [ -s '$folder/date.dat' ]; do sleep 0.1; done"
    xdotool key Escape
    wait_gone $velmora
    check "Ctrl+S saved into $folder" "24" "$(stat -c %s "$folder/date.dat" 2>/dev/null)"
done
# Folders named in bytes that are no UTF-8 are used by those very bytes, wherever they are named:
# Ctrl+W keeps the unit in the settings file, Ctrl+S the dates in the data folder.
odd=$'\xff\xfe'
for case in "VELMORA_HOME|VELMORA_HOME=$work/v$odd|$work/v$odd|$work/v$odd" \
    "XDG folders|XDG_DATA_HOME=$work/d$odd XDG_CONFIG_HOME=$work/c$odd|$work/d$odd/velmora|$work/c$odd/velmora" \
    "HOME|HOME=$work/h$odd|$work/h$odd/.local/share/velmora|$work/h$odd/.config/velmora"; do
    IFS='|' read -r name assignments data settings <<< "$case"
    # shellcheck disable=SC2086 # the assignments are env's arguments
    env $assignments "$program" > "$work/odd.log" 2>&1 &
    velmora=$!
    pids+=($velmora)
    window=$(wait_window "$title")
    guard xdotool windowactivate --sync "$window"
    xdotool key ctrl+w ctrl+s
    guard bash -c 'until [ -s "$1/date.dat" ] && grep -qs "^unit=weeks" "$2/velmora.conf"; do
        sleep 0.1; done' _ "$data" "$settings"
    xdotool key Escape
    wait_gone $velmora
    check "$name in other bytes: the dates saved there" "24" "$(stat -c %s "$data/date.dat" 2>/dev/null)"
    check "$name in other bytes: the choices kept there" "unit=weeks" \
        "$(grep -s '^unit=' "$settings/velmora.conf")"
done
check "no folder named with U+FFFD in their stead" "" "$(find "$work" -name $'*\xef\xbf\xbd*')"
check "nothing where it was started" "" "$(ls "$work/elsewhere")"

finish
