#!/usr/bin/env bash
# The program under a real X server and window manager (Xvfb and openbox), typed at as a person
# types, in several locales: a date typed into a picker is the date saved, Tab goes on from a
# radio button chosen by its key, and right after the start no control has the focus.
# Usage: keyboard_test.sh PATH_TO_VELMORA
set -uo pipefail

program="$(realpath "$1")"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# shellcheck source=../../scripts/x_session.sh
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session "$work"

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 # libraries under X keep some memory
unset TZ XDG_DATA_HOME LANGUAGE LC_ALL LC_TIME LC_MESSAGES
export HOME="$work/home"
mkdir -p "$HOME"

# The two dates of a date.dat, as year-month-day.
saved_dates() { # file
    /usr/bin/python3 - "$1" << 'EOF'
import datetime, struct, sys
data = open(sys.argv[1], "rb").read()
_, first, _, second = struct.unpack("<idid", data)
base = datetime.date(1899, 12, 30)
print(*(base + datetime.timedelta(days=int(value // 1)) for value in (first, second)))
EOF
}

# Starts the program in a locale with a data folder of its own and makes its window active.
start() { # locale, folder
    LANG="$1.UTF-8" VELMORA_HOME="$2" "$program" > "$2/velmora.log" 2>&1 &
    velmora=$!
    pids+=($velmora)
    window=$(wait_window "Velmora [0-9.]*")
    [ -n "$window" ] || { echo "no window in $1"; cat "$2/velmora.log"; exit 1; }
    guard xdotool windowactivate --sync "$window"
}

save_and_wait() { # folder
    rm -f "$1/date.dat"
    xdotool key ctrl+s
    guard bash -c "until [ -s '$1/date.dat' ]; do sleep 0.1; done"
}

# The 1st date typed field by field in each locale's own order, digits alone; a whole date in
# the locale's short form.
declare -A digits=([en_US]="03312027" [en_GB]="31032027" [de_DE]="31032027" [fr_FR]="31032027"
    [ja_JP]="20270331" [zh_CN]="20270331")
declare -A whole=([en_US]="2/29/2028" [en_GB]="29/02/2028" [de_DE]="29.02.2028"
    [fr_FR]="29/02/2028" [ja_JP]="2028/02/29" [zh_CN]="2028/2/29")

for locale in en_US en_GB de_DE fr_FR ja_JP zh_CN; do
    folder="$work/$locale"
    mkdir -p "$folder"
    start "$locale" "$folder"
    today=$(date +%F)
    # Tab to the 1st date and type it; then Ctrl+2, Ctrl+M, Tab to the interval, 3 and F7 step
    # the 2nd date by three months.
    xdotool key Tab
    xdotool type --delay 20 "${digits[$locale]}"
    xdotool key ctrl+2 ctrl+m Tab 3 F7
    save_and_wait "$folder"
    second=$("$program" step "$today" +3m)
    check "$locale: typed 1st date, 2nd stepped by Ctrl+2 Ctrl+M Tab 3 F7" \
        "2027-03-31 $second" "$(saved_dates "$folder/date.dat")"
    xdotool key Escape
    wait_gone $velmora

    # Started again: the 2nd calendar is still chosen and a digit typed at once changes no date;
    # Tab, Ctrl+A and a whole date replace the 1st; Ctrl+X in the picker ends the program.
    start "$locale" "$folder"
    xdotool key 5
    save_and_wait "$folder"
    check "$locale: a digit right after the start changes no date" "2027-03-31 $second" \
        "$(saved_dates "$folder/date.dat")"
    check "$locale: the calendar chosen comes back" "calendar=second" \
        "$(grep -o 'calendar=.*' "$folder/velmora.conf")"
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "${whole[$locale]}"
    save_and_wait "$folder"
    check "$locale: Ctrl+A and a whole date" "2028-02-29 $second" "$(saved_dates "$folder/date.dat")"
    xdotool key ctrl+x
    wait_gone $velmora
    check "$locale: Ctrl+X in the picker ended the program" "no" \
        "$(kill -0 $velmora 2>/dev/null && echo yes || echo no)"
done

finish
