#!/usr/bin/env python3
"""The command line against dateutils, run in turn: one call of diff and of step, and a million
dates through each as a stream, with weekdays and 10,000 holidays left out too; then the commands
with a place's public holidays (--holidays-of) against the same commands without them, which
should stay within 1.5 times. Prints each figure's median wall time and the ratio; nothing is
tested."""
import datetime
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time


def wall(command, stdin_path=None):
    with open(stdin_path or os.devnull, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start


def in_turn(name, ours, theirs, runs, stdin_path=None, labels=("velmora", "dateutils")):
    ours_times, theirs_times = [], []
    for _ in range(runs):
        ours_times.append(wall(ours, stdin_path))
        theirs_times.append(wall(theirs, stdin_path))
    mine, yardstick = statistics.median(ours_times), statistics.median(theirs_times)
    print(f"{name:<44} {labels[0]} {mine * 1000:8.2f} ms   {labels[1]} {yardstick * 1000:8.2f} ms"
          f"   ratio {mine / yardstick:5.2f}")


def main():
    velmora = sys.argv[1]
    work = pathlib.Path(tempfile.mkdtemp())
    first = datetime.date(1800, 1, 1)
    dates = work / "dates.txt"
    dates.write_text("".join(f"{first + datetime.timedelta(days=i % 80000)}\n"
                             for i in range(1_000_000)))
    picker = random.Random(2026)
    holidays = work / "holidays.ics"
    events = "".join(
        f"BEGIN:VEVENT\r\nUID:h{n}@bench\r\nDTSTART;VALUE=DATE:"
        f"{(first + datetime.timedelta(days=picker.randrange(80000))).strftime('%Y%m%d')}"
        f"\r\nSUMMARY:Holiday {n}\r\nEND:VEVENT\r\n" for n in range(10_000))
    holidays.write_text("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n" + events
                        + "END:VCALENDAR\r\n")
    os.environ["LC_ALL"] = "C.UTF-8"
    os.environ.pop("LANGUAGE", None)

    in_turn("one call: diff 2005-03-15 2006-03-10",
            [velmora, "diff", "2005-03-15", "2006-03-10"],
            ["dateutils.ddiff", "2005-03-15", "2006-03-10", "-f", "%d"], 200)
    in_turn("one call: step 2005-03-15 +10d",
            [velmora, "step", "2005-03-15", "+10d"],
            ["dateutils.dadd", "2005-03-15", "+10d"], 200)
    in_turn("stream: 1,000,000 dates, diff FROM -",
            [velmora, "diff", "2000-01-01", "-"],
            ["dateutils.ddiff", "2000-01-01", "-f", "%d"], 7, dates)
    in_turn("stream: the same, --skip sat,sun, 10,000 holidays",
            [velmora, "diff", "2000-01-01", "-", "--skip", "sat,sun", "--holidays", str(holidays)],
            ["dateutils.ddiff", "2000-01-01", "-f", "%d"], 7, dates)
    in_turn("stream: 1,000,000 dates, step - +10d",
            [velmora, "step", "-", "+10d"],
            ["dateutils.dadd", "+10d"], 7, dates)

    # A place's holidays, read from the data installed with the program, against none.
    place = ["--skip", "weekend", "--holidays-of", "de-BY"]
    alone = ("with", "without")
    in_turn("one call: diff 2026-01-01 2026-12-31 de-BY",
            [velmora, "diff", "2026-01-01", "2026-12-31"] + place,
            [velmora, "diff", "2026-01-01", "2026-12-31", "--skip", "weekend"], 200, labels=alone)
    in_turn("one call: step 2026-12-24 +10 de-BY",
            [velmora, "step", "2026-12-24", "+10"] + place,
            [velmora, "step", "2026-12-24", "+10", "--skip", "weekend"], 200, labels=alone)
    in_turn("stream: 1,000,000 dates, diff FROM - de-BY",
            [velmora, "diff", "2000-01-01", "-"] + place,
            [velmora, "diff", "2000-01-01", "-", "--skip", "weekend"], 7, dates, labels=alone)


if __name__ == "__main__":
    main()
