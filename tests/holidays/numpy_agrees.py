#!/usr/bin/python3
"""numpy's business-day functions and Velmora agree: busday_count(a, b, weekmask, holidays)
is In Days from a to a later b, and busday_offset(a, n, roll="backward") is Later by n working
days. A table of random cases at a fixed seed, each with holidays of its own in an .ics file.
Usage: numpy_agrees.py PATH_TO_VELMORA"""
import datetime
import random
import subprocess
import sys
import tempfile

import numpy as np

VELMORA = sys.argv[1]
DAYS = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"]


def write_ics(path, holidays):
    with open(path, "w", newline="") as ics:
        ics.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//numpy check//EN\r\n")
        for index, day in enumerate(holidays):
            ics.write("BEGIN:VEVENT\r\nUID:%d@check\r\nDTSTART;VALUE=DATE:%s\r\n"
                      "SUMMARY:Day %d\r\nEND:VEVENT\r\n" % (index, day.strftime("%Y%m%d"), index))
        ics.write("END:VCALENDAR\r\n")


def velmora(*arguments):
    return subprocess.run([VELMORA, *arguments], capture_output=True, text=True, check=True).stdout


def main():
    generator = random.Random(20261216)
    failures = 0
    cases = 0
    with tempfile.TemporaryDirectory() as folder:
        for case in range(60):
            mask = 0
            while mask == 0:
                mask = generator.randrange(128)
            weekmask = [(mask >> day) & 1 for day in range(7)]
            skipped = [DAYS[day] for day in range(7) if not weekmask[day]]
            start = datetime.date(1752, 1, 1) + datetime.timedelta(days=generator.randrange(2900000))
            span = generator.randrange(1, 3000)
            if start + datetime.timedelta(days=span) > datetime.date(9999, 6, 30):
                start = datetime.date(2000, 1, 1)
            later = start + datetime.timedelta(days=span)
            holidays = [start + datetime.timedelta(days=generator.randrange(-10, span + 400))
                        for _ in range(generator.randrange(0, 60))]
            if case % 4 == 0:
                holidays += [start, later]  # on either end
            ics = "%s/case%d.ics" % (folder, case)
            write_ics(ics, holidays)
            options = ["--holidays", ics] + (["--skip", ",".join(skipped)] if skipped else [])
            numpy_days = np.array(holidays, dtype="datetime64[D]") if holidays else []

            expected = int(np.busday_count(start, later, weekmask=weekmask, holidays=numpy_days))
            shown = velmora("diff", start.isoformat(), later.isoformat(), *options)
            days = int(shown.splitlines()[0].split(": ")[1])
            cases += 1
            if days != expected:
                failures += 1
                print("diff %s %s %s: numpy %d, Velmora %d" % (start, later, options, expected, days))

            steps = generator.randrange(1, 400)
            expected_day = np.busday_offset(start, steps, roll="backward", weekmask=weekmask,
                                            holidays=numpy_days)
            stepped = velmora("step", start.isoformat(), "+%d" % steps, *options).strip()
            cases += 1
            if stepped != str(expected_day):
                failures += 1
                print("step %s +%d %s: numpy %s, Velmora %s" % (start, steps, options, expected_day,
                                                               stepped))
    print("%d cases, %d differ" % (cases, failures))
    return 1 if failures else 0


sys.exit(main())
