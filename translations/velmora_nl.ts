<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Website van het programma</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Website voor giften</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Het bureaublad kon %1 niet openen.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Het leesmij-bestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>door de makers van Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: de map %2 kan niet worden gebruikt voor de opgeslagen datums; ze blijven in %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: geen beeldscherm om het venster op te tonen; start het in een bureaubladsessie, of zonder venster als %1 -platform offscreen; de berekeningen werken zonder venster als opdrachten: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>geen datum (JJJJ-MM-DD): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>die dag bestaat niet: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>geen weekdag: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>ontbrekende argumenten voor %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>één argument te veel: %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>geen opdracht: diff of step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>onbekende opdracht: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1e datum</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2e datum</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Kalender van de 1e datum</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Kalender van de 2e datum</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>De 1e datum naar de 2e kopiëren</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>De datums verwisselen</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>De 2e datum naar de 1e kopiëren</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation>In dagen, dagen</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>In weken, weken</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>In weken, dagen</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>In maanden, maanden</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>In maanden, dagen</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>In jaren, jaren</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>In jaren, maanden</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>In jaren, dagen</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Voortgang van de berekening</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Dag van het jaar van de 1e datum</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Dag van het jaar van de 2e datum</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Feestdagen:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation>Feestdagen &amp;buiten het tellen van dagen laten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feestdagen</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>elk jaar: eerste %1 van %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>elk jaar: tweede %1 van %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>elk jaar: derde %1 van %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>elk jaar: vierde %1 van %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>elk jaar: vijfde %1 van %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>elk jaar: laatste %1 van %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>elk jaar: voorlaatste %1 van %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>elk jaar: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>elk jaar vanaf %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Overgeslagen, buiten 1752 tot 9999: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Overgeslagen, meer dan 31 dagen per jaar: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Overgeslagen, in een andere kalender dan de gregoriaanse: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Overgeslagen, noemt een weekdag 0 van een maand of jaar: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>afspraak %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>afspraak %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>De feestdagen konden niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 is al een feestdag.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Feestdagen importeren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-bestanden (*.ics);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>De feestdagen uit %1 zijn niet geïmporteerd: %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Geen nieuwe feestdagen in %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nieuwe feestdagen uit %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Nieuwe feestdagen uit %1: %2, waarvan %3 elk jaar.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(en)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Week/weken</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Maand(en)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Jaar/jaren</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation>Datumverschil (einddatum inbegrepen)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Datumverschil</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>De feestdagen uit %1 zijn niet geladen: %2. Bij een wijziging van de feestdagen wordt dat bestand bewaard als %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Dagen overslaan + feestdagen</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Dagen overslaan</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>De datums konden niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>De datums uit %1 zijn niet geladen: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>De datum ligt niet tussen 1752 en 9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>In dagen: %1
In weken: %2 %3
In maanden: %4 %5
In jaren: %6 %7 %8
Dag van het jaar: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation>Da&amp;gen</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>&amp;Weken</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Maanden</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>&amp;Jaren</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation>« Ee&amp;rder</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>La&amp;ter »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>V&amp;andaag</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1e kalender</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2e kalender</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation>B&amp;eide</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Maa&amp;ndag</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>D&amp;insdag</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Woen&amp;sdag</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Donderdag</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vrijdag</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Zaterdag</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Z&amp;ondag</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation>Wer&amp;kdagen</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Kruislings</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>In dagen:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Dag v/h jaar:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>In weken:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>In maanden:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mnd.</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>In jaren:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1e kalender</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2e kalender</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Meetellen</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation>Datums verplaatsen</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Datums opslaan</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Datums laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Beide kalenders</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation>1e naar 2e kopiëren</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Verwisselen</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>2e naar 1e kopiëren</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Tijdseenheid</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Kalender kiezen</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Naar het invoerveld</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Feestdagen...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Einddatum meetellen</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Resultaten kopiëren</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Leesmij</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Website van het programma bezoeken</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Een gift doen</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Over Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;Over Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Er werd geprobeerd voorbij het einde van een naamloos bestand te lezen.</translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation>het kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>de map is alleen-lezen, en het bestand is te groot om zonder risico ter plekke te herschrijven</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>geen ruimte ervoor: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>het kan niet worden geschreven, en de oude inhoud kan niet worden teruggezet: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>er kan geen bestand naast worden gemaakt: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>het kan niet worden vervangen: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>het kan niet blijvend worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>de koppelingen ervan kunnen niet worden gevolgd: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>de map ervan is onbereikbaar: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>de map is alleen-lezen</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>het onleesbare bestand kon niet worden bewaard als %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>regel %1: een regel langer dan %2 bytes</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>regel 1: geen iCalendar-bestand (het begint niet met BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>regel %1: onderdelen dieper genest dan %2</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>regel %1: %2 sluit niets af</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>regel %1: %2 sluit BEGIN:%3 niet af</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>regel 1: het bestand is leeg</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>regel %1: BEGIN:%2 wordt nooit afgesloten</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>regel 1: geen iCalendar-bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>het is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>de 1e datum is als ongeldig gemarkeerd</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>de 1e datum is geen getal</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>de 1e datum ligt niet tussen 1752 en 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>de 2e datum is als ongeldig gemarkeerd</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>de 2e datum is geen getal</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>de 2e datum ligt niet tussen 1752 en 9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Gebruik: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>Zonder opdracht opent velmora zijn venster. Met een opdracht drukt het af wat het
venster zou tonen en stopt het.

  velmora diff FROM TO
      Hoe ver de twee datums uit elkaar liggen: in dagen, in weken en dagen, in
      maanden en dagen, in jaren, maanden en dagen, en de dag van het jaar van
      elk. Met --include-end tot en met de latere datum, alsof die een dag later
      viel. Met --json één object: days, weeks, months, years en dayOfYear.
  velmora step DATE STEP
      De datum STEP na DATE, of ervoor bij een negatieve STEP, zoals Later en
      Eerder die geven als beide datums DATE zijn. STEP is een aantal dagen (d, de
      standaard), weken (w), maanden (m) of jaren (y), of meerdere: +1y2m3d gaat
      eerst jaren, dan maanden, dan dagen verder. Met --json één object: date.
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
        <translation>Datums lopen van 1752-01-01 tot 9999-12-31, geschreven als 2026-12-16, 20261216
of 2026/12/16, of als today, yesterday of tomorrow. -i FORMAT leest datums die
anders geschreven zijn: %d de dag, %m de maand, %b haar Engelse naam, %Y het jaar,
zoals -i %d-%m-%Y; het mag meer dan eens voorkomen. DAYS is een door komma&apos;s
gescheiden lijst van weekdagen die buiten het tellen van dagen en het verspringen
in dagen blijven, met hun Engelse naam of de eerste drie letters daarvan, in
hoofd- of kleine letters: sat,sun of Monday; --skip mag meer dan eens voorkomen.
FILE is een iCalendar-bestand (.ics) waarvan de feestdagen net als de overgeslagen
weekdagen buiten de telling blijven. Opties mogen voor of na de opdracht en haar
argumenten staan.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Afsluitstatus: 0 klaar, 1 een datum buiten 1752 tot 9999, 2 een onjuiste
opdrachtregel.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>geen stap (N met d, w, m of y, zoals +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>geen datumformaat: %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Een datum - leest datums van de standaardinvoer, één per regel, twee bij diff - -
(gescheiden door een tab, een komma of spaties), en drukt voor elke regel een regel
af: bij diff de twee datums en de tien uitkomsten, door tabs gescheiden; bij step
de datum; met --json één object per regel. Een foute regel wordt op de
foutuitvoer genoemd en laat een lege regel achter; de afsluitstatus is de ergste
van alle regels.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: het vensterprogramma %2 kan niet worden gestart: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>ontbrekende waarde na %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>onbekende optie: %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>feestdagbestanden kunnen hier niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora versie %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Over Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>V&amp;an:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>T&amp;ot:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Elk jaar</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <translation>op meerdere dagen van %1 tot %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Een feestdag heeft een naam nodig: typ die in het vak Naam.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Deze dagen zijn al feestdagen.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <translation>Overgeslagen, herhaalt zonder einde vaker dan jaarlijks: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Overgeslagen, herhaalt binnen een dag: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Overgeslagen, geannuleerd: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Overgeslagen, in een hier onbekende tijdzone: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Overgeslagen, zonder begindatum (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Overgeslagen, met een onleesbare eigenschap: %1 (%2)</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Enkele afspraken in %1 zijn overgeslagen. Bij een wijziging van de feestdagen wordt dat bestand bewaard als %2.</translation>
    </message>
</context>
</TS>
