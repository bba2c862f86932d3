<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Velmora</name>
    <message>
        <source>Velmora Version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
       velmora step DATE N[d|w|m|y] [--skip DAYS] [--holidays FILE] [--json]
       velmora --help | --version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a command, velmora opens its window. With one, it prints what the window would
show and exits.

  velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
      How far apart the two dates are: in days, in weeks and days, in months and days,
      in years, months and days, and the day of the year of each. With --include-end,
      through the later date, as if it were a day later. With --json, one object:
      days, weeks, months, years and dayOfYear.
  velmora step DATE N[d|w|m|y] [--skip DAYS] [--holidays FILE] [--json]
      The date N days (d, the default), weeks, months or years after DATE, or before it
      for a negative N, as Later and Ago give it when both dates are DATE. With --json,
      one object: date.
  velmora --help | --version

Dates are YYYY-MM-DD from 1752-01-01 to 9999-12-31, or today. DAYS is a comma list of
weekdays left out of the day counts and of stepping by days, by name or by their first
three letters, in any case: sat,sun or Monday; --skip may be given more than once.
FILE is an iCalendar file (.ics) whose holidays are left out as the skipped weekdays
are. Options may stand before or after the command and its arguments.

Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, repeating other than yearly: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, numbering weeks every few years: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1: it has no start date (DTSTART)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1: an exception (EXDATE) that is no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
