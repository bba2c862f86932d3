#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora needs, and generates the locales
# its desktop tests type in, when any is missing. One line a step; the package manager's own output
# shows only when a step fails.
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev libbenchmark-dev clang-format
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    qt6-qpa-plugins
    fonts-dejavu-core fonts-wqy-microhei tzdata
    xvfb openbox xdotool x11-utils xdg-utils locales dbus-daemon at-spi2-core python3-pyatspi
    desktop-file-utils appstream librsvg2-bin dpkg-dev libglib2.0-bin libical-dev libicu-dev
    pkg-config python3-numpy python3-dateutil dateutils lintian)

# The locales the desktop tests type in, generated as their users have them.
locales=(en_US en_GB de_DE fr_FR ja_JP zh_CN)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
missing_locales=()
for locale in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qx "$locale.utf8" || missing_locales+=("$locale")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Runs a step with its output kept aside, shown in full if the step fails.
step() {
    local what="$1"
    shift
    echo "$what"
    local log
    log="$(mktemp)"
    if ! "$@" > "$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Failed: $what" >&2
        return 1
    fi
    rm -f "$log"
}

if [ ${#missing[@]} -gt 0 ]; then
    step "Updating the package lists" $sudo apt-get update
    step "Installing ${missing[*]}" $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
    for locale in "${missing_locales[@]}"; do
        grep -q "^$locale.UTF-8 UTF-8" /etc/locale.gen \
            || echo "$locale.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen > /dev/null
    done
    step "Generating the locales ${missing_locales[*]}" $sudo locale-gen
fi
