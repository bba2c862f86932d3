#!/usr/bin/env bash
# Makes the public holiday data (public_holidays/data/) anew from the versions of date-holidays
# and CLDR pinned in scripts/holidays/package-lock.json, and the place names of Debian's
# iso-codes. Needs the network for npm, which building the program never does; the same versions
# give the same files.
#
# Usage: scripts/update-holidays.sh [JOBS]   (JOBS: threads computing at once, 2 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C # the same order of languages whatever the user's locale

# The years written for every place whose calendars the source can state them in.
first_year=1900
last_year=2100
# The iso-codes the names were made from; another gives other names.
iso_codes_version=4.15.0
jobs="${1:-2}"

installed="$(dpkg-query -W -f='${Version}' iso-codes 2>/dev/null || true)"
if [ "${installed%%-*}" != "$iso_codes_version" ]; then
    echo "Needs iso-codes $iso_codes_version (installed: ${installed:-none});" \
        "to take another, set iso_codes_version in $0." >&2
    exit 1
fi
for tool in node npm python3; do
    if ! command -v "$tool" > /dev/null; then
        echo "Needs $tool (Debian: nodejs, npm, python3)." >&2
        exit 1
    fi
done

# The program's languages, as its translations name them, and English.
languages=""
for translation in translations/velmora_*.ts; do
    name="${translation##*/velmora_}"
    languages+="${name%.ts},"
done
languages+="en"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp scripts/holidays/package.json scripts/holidays/package-lock.json scripts/holidays/extract.mjs \
    "$work"
echo "Installing the pinned sources"
# The lock file's versions and checksums, and none of the packages' install scripts.
(cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error > /dev/null)
echo "Reading every place's days from $first_year to $last_year (takes a while)"
(cd "$work" \
    && nice node extract.mjs "$first_year" "$last_year" "$languages" "$jobs" > extracted.json)
echo "Writing public_holidays/data"
python3 scripts/holidays/write_data.py "$work/extracted.json" "$iso_codes_version" \
    public_holidays/data
du -sh --apparent-size public_holidays/data
