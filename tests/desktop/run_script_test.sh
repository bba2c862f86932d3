#!/usr/bin/env bash
# The README's Run command as a new user runs it: scripts/run.sh in a fresh copy of what a clone
# of the sources holds, with no build yet, runs a command, and then opens the window under an X
# server and a window manager.
# Usage: run_script_test.sh SOURCE_FOLDER VERSION
set -uo pipefail

source_folder="$(realpath "$1")"
version="$2"
here="$(cd "$(dirname "$0")" && pwd)"

# shellcheck source=checks.sh
source "$here/checks.sh"

# The files git keeps, as they stand in the sources (new ones not yet committed too).
clone="$work/velmora"
mkdir -p "$clone"
git -C "$source_folder" ls-files -z --cached --others --exclude-standard \
    | (cd "$source_folder" && tar --null --files-from=- --ignore-failed-read -cf -) \
    | tar -xf - -C "$clone"
check "the copy has no build" "" "$(ls -d "$clone/build" 2>/dev/null)"

# Started from elsewhere, by a user with a home of the test's own.
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere" || exit 1
export HOME="$work/home"
unset VELMORA_HOME XDG_DATA_HOME XDG_CONFIG_HOME

"$clone/scripts/run.sh" diff 2005-03-15 2006-03-10 > "$work/diff.out" 2> "$work/diff.err"
check "run.sh diff: exit status" "0" "$?"
check "run.sh diff: the results" \
    "In Days: 360|In Weeks: 51 3|In Months: 11 26|In Years: 0 11 26|Day of Year: 74 69" \
    "$(paste -sd '|' "$work/diff.out")"
check "run.sh diff: built what it starts" "yes" \
    "$([ -x "$clone/build/release/bin/velmora" ] \
        && [ -x "$clone/build/release/libexec/velmora/velmora-window" ] \
        && [ -f "$clone/build/release/libexec/velmora/velmora-holidays.so" ] && echo yes)"
if [ -s "$work/diff.err" ]; then
    tail -n 20 "$work/diff.err"
fi
"$clone/scripts/run.sh" step 2026-12-24 +4 --holidays "$source_folder/tests/data/company_calendar.ics" \
    > "$work/step.out" 2> /dev/null
check "run.sh step with a holiday file" "2026-12-30" "$(cat "$work/step.out")"

# shellcheck source=../../scripts/x_session.sh
source "$here/../../scripts/x_session.sh"
start_x_session "$work"
export QT_QPA_PLATFORM=xcb
"$clone/scripts/run.sh" > "$work/window.log" 2>&1 &
velmora=$!
pids+=($velmora)
window=$(wait_window "Velmora $version")
check "run.sh opened the window" "yes" "$([ -n "$window" ] && echo yes)"
if [ -n "$window" ]; then
    guard xdotool windowactivate --sync "$window"
    xdotool key Escape
    wait_gone $velmora
    check "Escape ended it" "no" "$(kill -0 $velmora 2>/dev/null && echo yes || echo no)"
else
    cat "$work/window.log"
fi

finish
