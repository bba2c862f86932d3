<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Website des Programms</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Spenden-Website</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Die Arbeitsumgebung konnte %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Die Liesmich-Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>von den Autoren von Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: Der Ordner %2 kann nicht für die gespeicherten Daten verwendet werden; sie bleiben in %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: Kein Bildschirm, um das Fenster anzuzeigen; starten Sie es in einer Desktop-Sitzung oder ohne Fenster als %1 -platform offscreen; die Berechnungen laufen ohne Fenster als Befehle: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>kein Datum (JJJJ-MM-TT): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>diesen Tag gibt es nicht: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>kein Wochentag: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>fehlende Argumente für %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>ein Argument zu viel: %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>kein Befehl: diff oder step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1. Datum</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2. Datum</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Kalender des 1. Datums</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Kalender des 2. Datums</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>1. Datum ins 2. kopieren</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Daten tauschen</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>2. Datum ins 1. kopieren</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation>In Tagen, Tage</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>In Wochen, Wochen</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>In Wochen, Tage</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>In Monaten, Monate</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>In Monaten, Tage</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>In Jahren, Jahre</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>In Jahren, Monate</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>In Jahren, Tage</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Fortschritt der Berechnung</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Tag des Jahres des 1. Datums</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Tag des Jahres des 2. Datums</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Feiertage:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation>Feiertage beim Zählen der Tage &amp;auslassen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>jedes Jahr: erster %1 im %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>jedes Jahr: zweiter %1 im %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>jedes Jahr: dritter %1 im %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>jedes Jahr: vierter %1 im %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>jedes Jahr: fünfter %1 im %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>jedes Jahr: letzter %1 im %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>jedes Jahr: vorletzter %1 im %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>jedes Jahr: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>jedes Jahr ab %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Übergangen, außerhalb von 1752 bis 9999: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Übergangen, mehr als 31 Tage im Jahr: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Übergangen, in einem anderen als dem gregorianischen Kalender: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Übergangen, nennt einen Wochentag 0 eines Monats oder Jahres: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>Termin %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>Termin %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Die Feiertage konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 ist bereits ein Feiertag.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Feiertage importieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Die Feiertage aus %1 wurden nicht importiert: %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Keine neuen Feiertage in %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Neue Feiertage aus %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Neue Feiertage aus %1: %2, davon %3 jedes Jahr.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation>Datumsabstand (Enddatum eingeschlossen)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Datumsabstand</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Die Feiertage aus %1 wurden nicht geladen: %2. Bei einer Änderung der Feiertage wird diese Datei als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Tage auslassen + Feiertage</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Tage auslassen</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Die Daten konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>Die Daten aus %1 wurden nicht geladen: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>Das Datum liegt nicht zwischen 1752 und 9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berechnung...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>In Tagen: %1
In Wochen: %2 %3
In Monaten: %4 %5
In Jahren: %6 %7 %8
Tag des Jahres: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation>&amp;Tag(e)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>&amp;Woche(n)</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>Mo&amp;nat(e)</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>&amp;Jahr(e)</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation>« Frü&amp;her</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>S&amp;päter »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>H&amp;eute</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1. Kalender</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2. Kalender</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation>&amp;Beide Kalender</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Montag</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;ittwoch</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>D&amp;onnerstag</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samstag</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Sonnt&amp;ag</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation>We&amp;rktage</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Bere&amp;chnen</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Sofort rechnen</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Über Kreuz</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>In Tagen:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Tag im Jahr:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>In Wochen:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>In Monaten:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>In Jahren:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1. Kalender</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2. Kalender</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation>Datum verschieben</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Beide Kalender</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation>1. ins 2. kopieren</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>2. ins 1. kopieren</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Zeiteinheit</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Kalender wählen</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Zum Eingabefeld</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Feiertage...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Enddatum einschließen</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Website des Programms besuchen</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;Über Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Es wurde versucht, über das Ende einer unbenannten Datei hinaus zu lesen.</translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation>sie kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>der Ordner ist schreibgeschützt, und die Datei ist zu groß, um an ihrem Platz ohne Risiko neu geschrieben zu werden</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>kein Platz für sie: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>sie kann nicht geschrieben und der alte Inhalt nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>neben ihr kann keine Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>sie kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>sie kann nicht dauerhaft gesichert werden: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>ihren Verknüpfungen kann nicht gefolgt werden: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>ihr Ordner ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>die unlesbare Datei konnte nicht als %1 aufbewahrt werden</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>Zeile %1: eine Zeile länger als %2 Bytes</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>Zeile 1: keine iCalendar-Datei (sie beginnt nicht mit BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>Zeile %1: Komponenten tiefer verschachtelt als %2</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>Zeile %1: %2 beendet nichts</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>Zeile %1: %2 beendet nicht BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>Zeile 1: die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>Zeile %1: BEGIN:%2 wird nie beendet</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>Zeile 1: keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>das 1. Datum ist als ungültig markiert</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>das 1. Datum ist keine Zahl</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>das 1. Datum liegt nicht zwischen 1752 und 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>das 2. Datum ist als ungültig markiert</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>das 2. Datum ist keine Zahl</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>das 2. Datum liegt nicht zwischen 1752 und 9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Aufruf: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                     [-i FORMAT]
        velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
        velmora --help | --version
</translation>
    </message>
    <message>
        <source>Without a command, velmora opens its window. With one, it prints what the window
would show and exits.

  velmora diff FROM TO
      How far apart the two dates are: in days, in weeks and days, in months and
      days, in years, months and days, and the day of the year of each. With
      --include-end, through the later date, as if it were a day later. With
      --json, one object: days, weeks, months, years and dayOfYear.
  velmora step DATE STEP
      The date STEP after DATE, or before it for a negative STEP, as Later and Ago
      give it when both dates are DATE. STEP is a number of days (d, the default),
      weeks (w), months (m) or years (y), or several: +1y2m3d steps by years, then
      months, then days. With --json, one object: date.
</source>
        <translation>Ohne Befehl öffnet velmora sein Fenster. Mit einem Befehl gibt es aus, was das
Fenster zeigen würde, und endet.

  velmora diff FROM TO
      Wie weit die beiden Daten auseinanderliegen: in Tagen, in Wochen und Tagen,
      in Monaten und Tagen, in Jahren, Monaten und Tagen, und der Tag des Jahres
      jedes Datums. Mit --include-end bis einschließlich des späteren Datums, als
      läge es einen Tag später. Mit --json ein Objekt: days, weeks, months, years
      und dayOfYear.
  velmora step DATE STEP
      Das Datum STEP nach DATE, oder davor bei negativem STEP, wie Später und
      Früher es ergeben, wenn beide Daten DATE sind. STEP ist eine Zahl von Tagen
      (d, die Vorgabe), Wochen (w), Monaten (m) oder Jahren (y), oder mehrere:
      +1y2m3d geht erst um Jahre, dann Monate, dann Tage weiter. Mit --json ein
      Objekt: date.
</translation>
    </message>
    <message>
        <source>Dates run from 1752-01-01 to 9999-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow. -i FORMAT reads dates written
otherwise: %d the day, %m the month, %b its English name, %Y the year, such as
-i %d.%m.%Y; it may be given more than once. DAYS is a comma list of weekdays left
out of the day counts and of stepping by days, by their English names or first
three letters, in any case: sat,sun or Monday; --skip may be given more than once.
FILE is an iCalendar file (.ics) whose holidays are left out as the skipped
weekdays are. Options may stand before or after the command and its arguments.
</source>
        <translation>Daten reichen von 1752-01-01 bis 9999-12-31, geschrieben 2026-12-16, 20261216 oder
2026/12/16, oder als today, yesterday oder tomorrow. -i FORMAT liest anders
geschriebene Daten: %d der Tag, %m der Monat, %b sein englischer Name, %Y das Jahr,
etwa -i %d.%m.%Y; es darf mehrmals angegeben werden. DAYS ist eine durch Kommas
getrennte Liste von Wochentagen, die beim Zählen der Tage und beim Weiterzählen in
Tagen ausgelassen werden, mit englischem Namen oder dessen ersten drei Buchstaben,
in beliebiger Schreibung: sat,sun oder Monday; --skip darf mehrmals angegeben
werden. FILE ist eine iCalendar-Datei (.ics), deren Feiertage wie die
ausgelassenen Wochentage übergangen werden. Optionen dürfen vor oder nach dem
Befehl und seinen Argumenten stehen.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Rückgabewert: 0 erledigt, 1 ein Datum außerhalb von 1752 bis 9999, 2 eine
fehlerhafte Befehlszeile.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>kein Schritt (N mit d, w, m oder y, etwa +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>kein Datumsformat: %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Ein Datum - liest Daten von der Standardeingabe, eines je Zeile, zwei bei diff - -
(getrennt durch einen Tabulator, ein Komma oder Leerzeichen), und gibt für jede
Zeile eine aus: bei diff die beiden Daten und die zehn Ergebnisse, durch Tabulatoren
getrennt; bei step das Datum; mit --json ein Objekt je Zeile. Eine fehlerhafte Zeile
wird in der Fehlerausgabe genannt und ergibt eine leere Zeile; der Rückgabewert ist
der schlimmste aller Zeilen.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: das Fensterprogramm %2 kann nicht gestartet werden: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>fehlender Wert nach %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>Feiertagsdateien können hier nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora Version %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Über Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Jedes Jahr</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <translation>an mehreren Tagen vom %1 bis %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Ein Feiertag braucht einen Namen: Bitte geben Sie ihn im Feld „Name“ ein.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Diese Tage sind bereits Feiertage.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <translation>Übergangen, wiederholt sich ohne Ende öfter als jährlich: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Übergangen, wiederholt sich innerhalb eines Tages: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Übergangen, abgesagt: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Übergangen, in einer hier unbekannten Zeitzone: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Übergangen, ohne Anfangsdatum (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Übergangen, mit einer nicht lesbaren Eigenschaft: %1 (%2)</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Einige Termine in %1 wurden übergangen. Bei einer Änderung der Feiertage wird diese Datei als %2 aufbewahrt.</translation>
    </message>
</context>
</TS>
