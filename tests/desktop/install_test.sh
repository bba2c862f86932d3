#!/usr/bin/env bash
# What `cmake --install` puts in place and what the Debian package holds: the program, its
# launcher and metadata (checked by the desktop's own validators), its icons, manual page and
# read-me; the installed launcher starting the program as a desktop's menu would; and the
# package's own files, extracted, running with no build tree in sight.
# Usage: install_test.sh BUILD_FOLDER APP_ID VERSION LICENSE
set -uo pipefail

build="$(realpath "$1")"
id="$2"
version="$3"
license="$4"
sources="$(realpath "$(dirname "$0")/../..")"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

png_size() { # width x height from the PNG header
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
    set -- $bytes
    echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1
check "cmake --install" "0" "$?"
for file in bin/velmora libexec/velmora/velmora-window libexec/velmora/velmora-holidays.so \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/velmora.1.gz share/velmora/readme.rtf \
    share/doc/velmora/copyright share/doc/velmora/changelog.gz share/doc/velmora/README.md.gz \
    share/velmora/holidays/places.tsv share/velmora/holidays/DE.tsv share/velmora/holidays/US.tsv; do
    check "installs $file" "yes" "$([ -s "$prefix/$file" ] && echo yes)"
done
check "the public holidays are every file of the source's data" \
    "$(ls "$(dirname "$0")/../../public_holidays/data")" "$(ls "$prefix/share/velmora/holidays")"
check "the public holidays take no more than 3 MB" "yes" \
    "$([ "$(du -sb "$prefix/share/velmora/holidays" | cut -f1)" -le 3000000 ] && echo yes)"
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" "${size}x${size}" \
        "$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null)"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" > "$work/desktop.log" 2>&1
check "desktop-file-validate" "0" "$?"
check "the launcher has no error or warning" "" "$(grep -Ei 'error|warning' "$work/desktop.log")"
check "the launcher's window class" "StartupWMClass=velmora" \
    "$(grep '^StartupWMClass=' "$prefix/share/applications/$id.desktop")"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" 2>&1
check "appstreamcli validate" "0" "$?"
# One licence everywhere: LICENSE is the GPL version 3 as Debian ships it, and the metadata and
# the copyright file name that licence.
check "LICENSE is the GPL version 3" "0" \
    "$(cmp -s "$sources/LICENSE" /usr/share/common-licenses/GPL-3; echo $?)"
check "the licence is a GPL-3.0 one" "GPL-3.0" "${license%-or-later}"
check "the metadata's licence" "<project_license>$license</project_license>" \
    "$(grep -o '<project_license>.*</project_license>' "$prefix/share/metainfo/$id.metainfo.xml")"
# Velmora's own files are under that licence and its text stands in a paragraph of its own; the
# holiday data has licences of its own.
check "the copyright file's licence of velmora's files" "License: $license" \
    "$(awk '/^Files: \*$/ { own = 1 } own && /^License:/ { print; exit }' \
        "$prefix/share/doc/velmora/copyright")"
check "the copyright file holds the licence's text" "License: $license" \
    "$(awk 'previous == "" && /^License:/ { print } { previous = $0 }' \
        "$prefix/share/doc/velmora/copyright" | grep -x "License: $license")"
check "the read-me in the documentation" "# Velmora" \
    "$(zcat "$prefix/share/doc/velmora/README.md.gz" | head -n 1)"
for language in de fr es it pt_BR nl pl ru ja zh_CN; do
    for key in Name GenericName Comment Keywords; do
        check "the launcher's $key in $language" "yes" \
            "$(grep -q "^$key\[$language\]=." "$prefix/share/applications/$id.desktop" && echo yes)"
    done
    check "the metadata's summary and description in $language" "2 5" \
        "$(grep -c "<summary xml:lang=\"$language\">\|<caption xml:lang=\"$language\">" \
            "$prefix/share/metainfo/$id.metainfo.xml") $(grep -c "<\(p\|li\) xml:lang=\"$language\">" \
            "$prefix/share/metainfo/$id.metainfo.xml")"
done
check "the installed commands read a holiday file" "In Days: 5" \
    "$(ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/velmora" diff 2026-12-21 2026-12-29 --skip sat,sun \
        --holidays "$(dirname "$0")/../data/national_holidays.ics" 2>&1 | head -n 1)"
check "the installed program speaks the user's language" "Aufruf:" \
    "$(LC_ALL=de_DE.UTF-8 LANGUAGE= "$prefix/bin/velmora" --help 2>/dev/null | head -n 1)"
check "the manual page's sections" "NAME SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT" \
    "$(zcat "$prefix/share/man/man1/velmora.1.gz" \
        | grep -E '^\.SH (NAME|SYNOPSIS|DESCRIPTION|KEYS|FILES|ENVIRONMENT)$' \
        | cut -d' ' -f2 | tr '\n' ' ' | sed 's/ $//')"

# Started through its launcher from an X session's own home, as a menu starts it: the window
# opens and Ctrl+S keeps the dates in the user's data folder.
# shellcheck source=../../scripts/x_session.sh
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session "$work"
mkdir -p "$work/home"
(
    cd / || exit 1
    export HOME="$work/home" XDG_DATA_DIRS="$prefix/share" PATH="$prefix/bin:$PATH" \
        QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
    unset TZ VELMORA_HOME XDG_DATA_HOME
    exec gio launch "$prefix/share/applications/$id.desktop"
) > "$work/launch.log" 2>&1
check "gio launch" "0" "$?"
window=$(wait_window "Velmora $version")
check "the launcher opened the window" "yes" "$([ -n "$window" ] && echo yes)"
if [ -n "$window" ]; then
    guard xdotool windowactivate --sync "$window"
    xdotool key ctrl+s
    guard bash -c "until [ -s '$work/home/.local/share/velmora/date.dat' ]; do sleep 0.1; done"
    check "its dates kept in ~/.local/share/velmora" "24" \
        "$(stat -c %s "$work/home/.local/share/velmora/date.dat" 2>/dev/null)"
    pid=$(xprop -id "$window" _NET_WM_PID | sed 's/.*= //')
    xdotool key Escape
    wait_gone "$pid"
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.log" 2>&1
check "cpack -G DEB" "0" "$?"
deb=$(ls "$work"/package/velmora_*.deb 2>/dev/null | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends 2>/dev/null)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-dejavu-core fonts-wqy-microhei; do
    check "the package depends on $package" "yes" "$(grep -q "$package" <<< "$depends" && echo yes)"
done
check "the package's version" "$version" "$(dpkg-deb -f "$deb" Version 2>/dev/null)"
check "the change log's last entry is of this version" "velmora ($version)" \
    "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/velmora/changelog.gz | zcat \
        | head -n 1 | cut -d' ' -f1-2)"
# What Debian's own checker says of the package: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1
check "lintian finds no error or warning" "0" "$?"
check "lintian's tags" "" "$(grep -E '^[EW]: ' "$work/lintian.log")"
contents=$(dpkg-deb -c "$deb" 2>/dev/null)
for file in ./usr/bin/velmora ./usr/libexec/velmora/velmora-window \
    ./usr/libexec/velmora/velmora-holidays.so "./usr/share/applications/$id.desktop" \
    ./usr/share/velmora/readme.rtf ./usr/share/velmora/holidays/places.tsv \
    ./usr/share/velmora/holidays/DE.tsv; do
    check "the package holds $file" "yes" "$(grep -qF " $file" <<< "$contents" && echo yes)"
done

# The package's files as a user's machine has them, with the build tree and the sources hidden
# (a mount namespace of its own, empty folders in their place): F1 hands the installed read-me to
# the desktop's opener, here a stand-in first on PATH that notes what it was given.
extracted="$work/extracted"
dpkg-deb -x "$deb" "$extracted"
check "dpkg-deb -x" "0" "$?"
mkdir -p "$work/opener" "$work/deb-home"
cat > "$work/opener/xdg-open" << OPENER
#!/bin/sh
printf '%s\n' "\$1" >> "$work/opened"
OPENER
chmod +x "$work/opener/xdg-open"
namespace=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
# shellcheck disable=SC2016 # the hiding shell's own arguments
env -u VELMORA_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/deb-home" \
    PATH="$work/opener:$PATH" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "${namespace[@]}" sh -c \
    'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' \
    _ "$build" "$sources" "$extracted/usr/bin/velmora" > "$work/extracted.log" 2>&1 &
velmora=$!
pids+=($velmora)
window=$(wait_window "Velmora $version")
check "the extracted package opened the window" "yes" "$([ -n "$window" ] && echo yes)"
if [ -n "$window" ]; then
    guard xdotool windowactivate --sync "$window"
    xdotool key F1
    guard bash -c "until [ -s '$work/opened' ]; do sleep 0.1; done"
    check "F1 opened the installed read-me" "$extracted/usr/share/velmora/readme.rtf" \
        "$(cat "$work/opened" 2>/dev/null)"
    check "and said nothing else" "$window" "$(xdotool search --onlyvisible --class velmora)"
    xdotool key Escape
    wait_gone $velmora
else
    cat "$work/extracted.log"
fi

finish
