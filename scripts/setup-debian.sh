#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora needs, when any is missing.
# One line a step; the package manager's own output shows only when a step fails.
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev libbenchmark-dev clang-format
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    qt6-qpa-plugins
    fonts-dejavu-core fonts-wqy-microhei tzdata
    xvfb openbox xdotool x11-utils xdg-utils
    desktop-file-utils appstream librsvg2-bin dpkg-dev libglib2.0-bin libical-dev libicu-dev
    pkg-config python3-numpy python3-dateutil dateutils lintian)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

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

step "Updating the package lists" $sudo apt-get update
step "Installing ${missing[*]}" $sudo env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
