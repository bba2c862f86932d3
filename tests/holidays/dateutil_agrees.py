#!/usr/bin/python3
"""python-dateutil and Velmora spell out yearly rules alike: a few hundred random rules, each
from a first day the rule gives, with EXDATE and RDATE, read from one .ics file and followed to
9999 (or their COUNT or UNTIL), day for day. A rule without end that gives more than 31 days in
a year is passed over. dateutil deviates from RFC 5545 where a rule numbers weeks without naming
weekdays, mixes weekdays with and without a place, or counts weeks from the end into the next
year: the rules here say none of these.
Usage: dateutil_agrees.py PATH_TO_PRINT_DAYS"""
import datetime
import multiprocessing
import random
import subprocess
import sys
import tempfile

from dateutil.rrule import rrulestr

PRINT_DAYS = sys.argv[1]
SEED = 20261217
RULES = 200
MOST_DAYS_A_YEAR = 31
TOO_MANY_DAYS = 3  # PassedOver::TooManyDays
WEEKDAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
LAST = datetime.datetime(9999, 12, 31)


def non_zero(generator, most):
    value = generator.randint(1, most)
    return value if generator.random() < 0.5 else -value


def random_rule(generator, start):
    parts = ["FREQ=YEARLY"]
    months = sorted(set(generator.randint(1, 12) for _ in range(generator.randint(0, 2))))
    kind = generator.choice(["month days", "year days", "weeks", "weekdays", "none"])
    weekdays = []
    if kind == "weeks":
        weeks = sorted(set(generator.choice([generator.randint(1, 53), -generator.randint(1, 3)])
                           for _ in range(generator.randint(1, 2))))
        parts.append("BYWEEKNO=" + ",".join(map(str, weeks)))
        weekdays = sorted(set(generator.choice(WEEKDAYS) for _ in range(generator.randint(1, 2))))
    elif kind == "year days":
        days = sorted(set(non_zero(generator, 366) for _ in range(generator.randint(1, 3))))
        parts.append("BYYEARDAY=" + ",".join(map(str, days)))
    elif kind == "month days":
        days = sorted(set(non_zero(generator, 31) for _ in range(generator.randint(1, 3))))
        parts.append("BYMONTHDAY=" + ",".join(map(str, days)))
    if kind != "weeks" and generator.random() < 0.7:
        placed = generator.random() < 0.6
        for _ in range(generator.randint(1, 2)):
            place = non_zero(generator, 5 if months else 53) if placed else ""
            weekdays.append("%s%s" % (place, generator.choice(WEEKDAYS)))
        weekdays = sorted(set(weekdays))
    if months:
        parts.append("BYMONTH=" + ",".join(map(str, months)))
    if weekdays:
        parts.append("BYDAY=" + ",".join(weekdays))
    if generator.random() < 0.2:
        parts.append("BYSETPOS=%d" % non_zero(generator, 3))
    if generator.random() < 0.3:
        parts.append("INTERVAL=%d" % generator.choice([2, 3, 4, 7, 11, 400]))
    parts.append("WKST=" + generator.choice(WEEKDAYS))
    end = generator.random()
    if end < 0.25:
        parts.append("COUNT=%d" % generator.randint(1, 60))
    elif end < 0.5:
        parts.append("UNTIL=%04d%02d%02d" % (generator.randint(start.year, 9999),
                                             generator.randint(1, 12), generator.randint(1, 28)))
    return ";".join(parts)


def make_case(number, generator):
    """A rule, its first day, its exceptions and added days; nothing when the rule gives no day
    from a random one. Most rules start in the last eight centuries, whose years run through
    the calendar's cycle of 400 years; a few start in the first and are followed through all."""
    first_years = generator.random() < 0.05
    start = datetime.datetime(generator.randint(1752, 2200) if first_years
                              else generator.randint(9200, 9900),
                              generator.randint(1, 12), generator.randint(1, 28))
    rule = random_rule(generator, start)
    first = rrulestr(rule, dtstart=start).after(start, inc=True)
    if first is None:
        return None
    following = []
    for day in rrulestr(rule, dtstart=first):
        if len(following) == 40 or day.year > first.year + 50:
            break
        following.append(day)
    exdates = generator.sample(following, min(len(following), generator.randint(0, 3)))
    ahead = (LAST - first).days
    rdates = [first + datetime.timedelta(days=generator.randint(1, min(ahead, 200000)))
              for _ in range(generator.randint(0, 3) if ahead > 0 else 0)]
    return {"uid": "rule-%d" % number, "rule": rule, "first": first, "exdates": exdates,
            "rdates": rdates}


def dateutil_days(case):
    """The case's days by dateutil, and the most its rule gives in one year."""
    rule = list(rrulestr(case["rule"], dtstart=case["first"]))
    per_year = {}
    for day in rule:
        per_year[day.year] = per_year.get(day.year, 0) + 1
    days = (set(rule) | set(case["rdates"])) - set(case["exdates"])
    return sorted(int(day.strftime("%Y%m%d")) for day in days), max(per_year.values(), default=0)


def write_ics(path, cases):
    with open(path, "w", newline="") as ics:
        ics.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//dateutil check//EN\r\n")
        for case in cases:
            ics.write("BEGIN:VEVENT\r\nUID:%s\r\nDTSTART;VALUE=DATE:%s\r\nRRULE:%s\r\n"
                      % (case["uid"], case["first"].strftime("%Y%m%d"), case["rule"]))
            for day in case["exdates"]:
                ics.write("EXDATE;VALUE=DATE:%s\r\n" % day.strftime("%Y%m%d"))
            for day in case["rdates"]:
                ics.write("RDATE;VALUE=DATE:%s\r\n" % day.strftime("%Y%m%d"))
            ics.write("END:VEVENT\r\n")
        ics.write("END:VCALENDAR\r\n")


def case_and_days(number):
    """A case of its own seed with dateutil's days, or nothing: a rule that gives no day costs
    dateutil a walk to 9999, so the cases are made on both cores too."""
    case = make_case(number, random.Random(SEED * 1000 + number))
    return (case, dateutil_days(case)) if case else None


def main():
    cases = []
    expected = []
    with multiprocessing.Pool(2) as pool:
        for made in pool.imap(case_and_days, range(RULES * 3)):
            if made:
                cases.append(made[0])
                expected.append(made[1])
            if len(cases) == RULES:
                break
    with tempfile.TemporaryDirectory() as folder:
        path = folder + "/rules.ics"
        write_ics(path, cases)
        printed = subprocess.run([PRINT_DAYS, path], capture_output=True, text=True,
                                 check=True).stdout.splitlines()
    ours = {}
    passed_over = {}
    for line in printed:
        words = line.split()
        if words[:2] == ["passed", "over"]:
            passed_over[cases[int(words[2]) - 1]["uid"]] = int(words[3])
        else:
            ours[words[0]] = [int(day) for day in words[1:]]
    failures = compared = 0
    for case, (days, most) in zip(cases, expected):
        endless = "COUNT=" not in case["rule"] and "UNTIL=" not in case["rule"]
        too_many = endless and most > MOST_DAYS_A_YEAR
        name = "%s (%s from %s)" % (case["uid"], case["rule"], case["first"].date())
        if case["uid"] in passed_over:
            # A rule that gives too many days in a year of the calendar's 400-year cycle that
            # its years from the first day to 9999 do not reach is passed over rightly too.
            reach = LAST.year - case["first"].year < 400
            if passed_over[case["uid"]] != TOO_MANY_DAYS or not (too_many or (endless and reach)):
                print("passed over, reason %d: %s" % (passed_over[case["uid"]], name))
                failures += 1
            continue
        if too_many:
            print("not passed over, %d days in a year: %s" % (most, name))
            failures += 1
            continue
        compared += 1
        ours_days = [day for day in ours.get(case["uid"], []) if day <= 99991231]
        wanted = [day for day in days if day >= 17520101]
        if ours_days != wanted:
            failures += 1
            missing = sorted(set(wanted) - set(ours_days))[:5]
            extra = sorted(set(ours_days) - set(wanted))[:5]
            print("%s: %d days, dateutil %d; missing %s, extra %s"
                  % (name, len(ours_days), len(wanted), missing, extra))
    print("%d rules compared day for day, %d passed over, %d failures"
          % (compared, len(passed_over), failures))
    return 1 if failures or compared < RULES * 3 // 4 else 0


if __name__ == "__main__":
    sys.exit(main())
