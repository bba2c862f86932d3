#!/usr/bin/env python3
"""Writes the program's public holiday data from what extract.mjs read out of date-holidays.

Usage: write_data.py EXTRACTED.json ISO_CODES_VERSION OUTPUT_FOLDER

The folder gets places.tsv, every country, state and region with its names, and one file per
country (DE.tsv) with its days off and those of its parts. Both are UTF-8 text, tab-separated, and
the same input gives the same bytes.

Places are named in the program's languages as date-holidays names them, else as Debian's
iso-codes does (ISO 3166-1 and 3166-2 and their translations), else by date-holidays' own name.

A country file, after its first line:
  n  OWN  LANG=NAME ...        a name of a day off, numbered from 0 in order: the data's own,
                               then those in the program's languages that differ from it
  r  CODE  FIRST  LAST  WEEKEND  COUNT  CHECKSUM
                               a place: the years its days are known for, its rest days (mon to
                               sun), and the number and FNV-1a checksum of its days (see
                               checksum()); a part's line comes after its parent's
  +  NAME  DAYS ...            days of the name this place has besides its parent's
  -  NAME  DAYS ...            days of the name its parent has but it has not
DAYS are separated by spaces, each one of:
  MM-DD/FIRST-LAST             that day of every year from FIRST to LAST
  easter+K/FIRST-LAST          K days (K may be negative) after Easter Sunday, every year
  orthodox+K/FIRST-LAST        the same from the Orthodox Easter Sunday, as a Gregorian date
  MM-DAY#N/FIRST-LAST          the Nth DAY (mon to sun) of the month, every year; N = -1: the last
  YYYY-MM-DD                   one day
  YYYY-MM-DD*N                 N days in a row from that one
A place's days are its parent's within its own years, less its - days, with its + days.
"""

import datetime
import gettext
import json
import os
import sys

FILE_HEADER = 'velmora-public-holidays 1'
PLACES_HEADER = 'velmora-holiday-places 1'
WEEKDAYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun']
SERIAL_EPOCH = datetime.date(1899, 12, 30)  # the program's day 0
# A run of so many years at least is written as a rule; fewer as single days.
SHORTEST_RULE = 3


def easter(year):
    """Easter Sunday of the Gregorian calendar (the anonymous Gregorian computus)."""
    a = year % 19
    b, c = divmod(year, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return datetime.date(year, month, day + 1)


def orthodox_easter(year):
    """Easter Sunday of the Julian computus, as a Gregorian date."""
    a, b, c = year % 4, year % 7, year % 19
    d = (19 * c + 15) % 30
    e = (2 * a + 4 * b - d + 34) % 7
    month, day = divmod(d + e + 114, 31)
    # That Julian date's day number, then the Gregorian date of the same day.
    shift = (14 - month) // 12
    y = year + 4800 - shift
    m = month + 12 * shift - 3
    day_number = day + 1 + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return datetime.date.fromordinal(day_number - 1721425)


def checksum(days):
    """FNV-1a (32 bits) over each day's serial number and name as little-endian 32-bit words."""
    value = 0x811C9DC5
    for date, name in days:
        serial = (date - SERIAL_EPOCH).days & 0xFFFFFFFF
        for byte in serial.to_bytes(4, 'little') + name.to_bytes(4, 'little'):
            value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return f'{value:08x}'


class Names:
    """A place's or a day's names: the data's own, then those of the program's languages that
    differ from it."""

    def __init__(self, languages):
        self.languages = languages

    def fields(self, own, by_language):
        fields = [clean(own)]
        for language in self.languages:
            name = by_language.get(language)
            if name and clean(name) != fields[0]:
                fields.append(f'{language}={clean(name)}')
        return fields


def clean(text):
    """A name as one field: no tab, no line end, no blanks around it."""
    return ' '.join(text.split())


class IsoNames:
    """Countries and their parts as Debian's iso-codes names them: countries in English, both
    translated into the program's languages."""

    # Codes that date-holidays gives to other places than ISO 3166-2 does: Belgium's language
    # communities, where ISO names its regions.
    OTHER_PLACES = {'BE-VLG', 'BE-WAL'}

    class _Missing(gettext.NullTranslations):
        def gettext(self, message):
            return None

    def __init__(self, languages):
        with open('/usr/share/iso-codes/json/iso_3166-1.json', encoding='utf-8') as f:
            countries = json.load(f)['3166-1']
        with open('/usr/share/iso-codes/json/iso_3166-2.json', encoding='utf-8') as f:
            parts = json.load(f)['3166-2']
        # The English names of countries; those of parts are the local ones, the key to their
        # translations.
        self.countries = {c['alpha_2']: c.get('common_name', c['name']) for c in countries}
        self.parts = {p['code']: p['name'] for p in parts if p['code'] not in self.OTHER_PLACES}
        self.catalogues = {
            (domain, language): self._catalogue(domain, language)
            for language in languages if language != 'en'
            for domain in ('iso_3166-1', 'iso_3166-2')
        }

    def _catalogue(self, domain, language):
        try:
            catalogue = gettext.translation(domain, '/usr/share/locale', [language])
        except OSError:
            return None
        catalogue.add_fallback(self._Missing())
        return catalogue

    def name(self, code, language):
        domain, key = ('iso_3166-1', self.countries.get(code)) if '-' not in code \
            else ('iso_3166-2', self.parts.get(code))
        if key is None:
            return None
        if language == 'en':
            return key if domain == 'iso_3166-1' else None
        catalogue = self.catalogues[(domain, language)]
        return catalogue.gettext(key) if catalogue else None


def data_name(names, language):
    """A name in date-holidays' own keys for a language of the program."""
    base = language.split('_')[0]
    for key in (language.lower().replace('_', '-'), base, {'ja': 'jp'}.get(base)):
        if key and names.get(key):
            return names[key]
    return None


def place_names(region, iso, languages):
    """The names of a place in each language: date-holidays', else iso-codes'. An English name
    that date-holidays leaves as the place's own (Italia) is iso-codes' (Italy), unless that is
    one of ISO's inverted or qualified forms (Virgin Islands, British)."""
    names = {}
    for language in languages:
        name = data_name(region['dataNames'], language)
        untranslated = language == 'en' and name and clean(name) == clean(region['own'])
        if not name or untranslated:
            iso_name = iso.name(region['code'], language)
            if iso_name and not (untranslated and any(c in iso_name for c in ',()')):
                name = iso_name
        if name:
            names[language] = name
    return names


def parse(date):
    return datetime.date.fromisoformat(date)


def nth_weekday(year, month, weekday, n):
    """The nth (1 to 5; -1 the last) weekday (0 Monday) of a month, or None."""
    if n > 0:
        first = datetime.date(year, month, 1)
        day = 1 + (weekday - first.weekday()) % 7 + 7 * (n - 1)
    else:
        last = (datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.timedelta(days=1))
        day = last.day - (last.weekday() - weekday) % 7
    try:
        return datetime.date(year, month, day)
    except ValueError:
        return None


def _weekday_keys(date):
    weekday_keys = [(date.month, date.weekday(), (date.day - 1) // 7 + 1)]
    if (date + datetime.timedelta(days=7)).month != date.month:
        weekday_keys.append((date.month, date.weekday(), -1))
    return weekday_keys


def _day_of(year, month_day):
    month, day = map(int, month_day.split('-'))
    try:
        return datetime.date(year, month, day)
    except ValueError:
        return None


def _offset(day):
    return lambda key, year: day(year) + datetime.timedelta(days=key)


# The rules a day of every year is written as: the keys a date has under the rule, the date of a
# key in a year (None when there is none), and the form of a key.
RULES = [
    (lambda d: [d.strftime('%m-%d')], lambda key, year: _day_of(year, key), lambda key: key),
    (lambda d: [(d - easter(d.year)).days], _offset(easter), lambda key: f'easter{key:+d}'),
    (lambda d: [(d - orthodox_easter(d.year)).days], _offset(orthodox_easter),
     lambda key: f'orthodox{key:+d}'),
    (_weekday_keys, lambda key, year: nth_weekday(year, *key),
     lambda key: f'{key[0]:02d}-{WEEKDAYS[key[1]]}#{key[2]}'),
]


def encode(dates):
    """The forms that give exactly these days (a sorted list of dates, each once)."""
    remaining = set(dates)
    forms = []
    for keys_of, day_of, form in RULES:
        by_key = {}
        for date in sorted(remaining):
            for key in keys_of(date):
                by_key.setdefault(key, set()).add(date.year)
        for key, years in sorted(by_key.items(), key=lambda item: str(item[0])):
            for first, last in _runs(sorted(years)):
                if last - first + 1 < SHORTEST_RULE:
                    continue
                run = [day_of(key, year) for year in range(first, last + 1)]
                if all(date in remaining for date in run):
                    forms.append((run[0], f'{form(key)}/{first}-{last}'))
                    remaining.difference_update(run)
    # The days left, those in a row together.
    rows = []
    for date in sorted(remaining):
        if rows and rows[-1][0] + datetime.timedelta(days=rows[-1][1]) == date:
            rows[-1][1] += 1
        else:
            rows.append([date, 1])
    forms.extend((first, first.isoformat() + (f'*{days}' if days > 1 else ''))
                 for first, days in rows)
    return [text for _, text in sorted(forms)]


def _runs(years):
    """Consecutive years as (first, last) pairs."""
    runs = []
    for year in years:
        if runs and runs[-1][1] == year - 1:
            runs[-1][1] = year
        else:
            runs.append([year, year])
    return [tuple(run) for run in runs]


def decode(forms):
    """The days the forms give: what the program reads, to check what is written."""
    days = []
    for form in forms:
        if '/' not in form:
            first, _, length = form.partition('*')
            days += [parse(first) + datetime.timedelta(days=i) for i in range(int(length or 1))]
            continue
        rule, years = form.split('/')
        first, last = map(int, years.split('-'))
        for year in range(first, last + 1):
            if rule.startswith('easter'):
                days.append(easter(year) + datetime.timedelta(days=int(rule[6:])))
            elif rule.startswith('orthodox'):
                days.append(orthodox_easter(year) + datetime.timedelta(days=int(rule[8:])))
            elif '#' in rule:
                month, weekday_n = rule.split('-', 1)
                weekday, n = weekday_n.split('#')
                days.append(nth_weekday(year, int(month), WEEKDAYS.index(weekday), int(n)))
            else:
                days.append(_day_of(year, rule))
    return days


def write_country(country, regions, header_comment, languages, out):
    names = Names(languages)
    # The names of the days, shared by the country's places.
    table = []
    index = {}
    days_of = {}
    for region in regions:
        local = []
        for entry in region['names']:
            fields = tuple(names.fields(entry['own'], entry))
            if fields not in index:
                index[fields] = len(table)
                table.append(fields)
            local.append(index[fields])
        days_of[region['code']] = sorted(
            {(parse(date), local[name]) for date, name in region['days']})

    lines = [FILE_HEADER, *header_comment]
    lines += ['\t'.join(('n',) + fields) for fields in table]
    for region in regions:
        code = region['code']
        first, last = region['first'], region['last']
        own = set(days_of[code])
        parent = code.rsplit('-', 1)[0] if '-' in code else None
        inherited = {d for d in days_of[parent] if first <= d[0].year <= last} if parent else set()
        weekend = ','.join(region['weekend'])
        lines.append('\t'.join(['r', code, str(first), str(last), weekend, str(len(own)),
                                checksum(sorted(own))]))
        for sign, days in (('-', inherited - own), ('+', own - inherited)):
            by_name = {}
            for date, name in days:
                by_name.setdefault(name, []).append(date)
            for name in sorted(by_name):
                dates = sorted(by_name[name])
                forms = encode(dates)
                assert sorted(decode(forms)) == dates, (code, name)
                lines.append('\t'.join([sign, str(name), ' '.join(forms)]))
    with open(os.path.join(out, f'{country}.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


def main():
    extracted_path, iso_version, out = sys.argv[1:4]
    with open(extracted_path, encoding='utf-8') as f:
        extracted = json.load(f)
    languages = extracted['languages']
    sources = extracted['sources']
    comment = [
        f"# Made by scripts/update-holidays.sh from date-holidays {sources['date-holidays']}"
        f" (data of {sources['date-holidays data']}; CC-BY-SA-4.0, by its authors),",
        f"# CLDR {sources['cldr-core']} (Unicode-3.0) and iso-codes {iso_version}"
        " (LGPL-2.1-or-later). Edit the script, not this file.",
    ]
    iso = IsoNames(languages)
    names = Names(languages)
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith('.tsv'):
            os.remove(os.path.join(out, name))

    place_lines = [PLACES_HEADER, *comment]
    countries = {}
    for region in extracted['regions']:
        countries.setdefault(region['code'].split('-')[0], []).append(region)
        fields = names.fields(region['own'], place_names(region, iso, languages))
        place_lines.append('\t'.join([region['code']] + fields))
    with open(os.path.join(out, 'places.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(place_lines) + '\n')
    for country, regions in sorted(countries.items()):
        write_country(country, regions, comment, languages, out)


if __name__ == '__main__':
    main()
