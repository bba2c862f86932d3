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
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>Interval</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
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
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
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
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>elk jaar: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>elk jaar vanaf %1</translation>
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
        <extracomment>An event of a calendar file without a name: %1 is its number in the file</extracomment>
        <translation>afspraak %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <extracomment>An event of a calendar file: %1 is its number in the file, %2 its name</extracomment>
        <translation>afspraak %1 (%2)</translation>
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
        <source>No new holidays in %1.</source>
        <translation>Geen nieuwe feestdagen in %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nieuwe feestdagen uit %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>Nieuwe feestdagen uit %1: %2, waarvan %3 elk jaar.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Maanden</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Jaren</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <extracomment>Group title over the results while they count through the later date</extracomment>
        <translation>Datumverschil (einddatum inbegrepen)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>Datumverschil</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>Dagen overslaan</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <extracomment>Shown in place of the results while a long count runs</extracomment>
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
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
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
        <extracomment>Button: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>« Ee&amp;rder</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>La&amp;ter »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>V&amp;andaag</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>&amp;1e kalender</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>&amp;2e kalender</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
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
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>Wer&amp;kdagen</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <extracomment>Preset button: ticks no day, so that every day is counted</extracomment>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <extracomment>Check box: the results are counted again at every change of a date</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>Resultaat in andere kalender</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>In dagen:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>Dag van het jaar:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>In weken:</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>Week</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>In maanden:</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>Mnd.</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>In jaren:</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1e kalender</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2e kalender</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>Meetellen</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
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
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1e naar 2e kopiëren</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>Verwisselen</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>2e naar 1e kopiëren</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>Later</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>Tijdseenheid</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>Kalender kiezen</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>Naar het invoerveld</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Feestdagen...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>Einddatum meetellen</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>Resultaten kopiëren</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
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
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>geen stap (N met d, w, m of y, zoals +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>geen datumformaat: %1</translation>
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
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora versie %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>Over Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste maandag</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste dinsdag</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste woensdag</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste donderdag</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste vrijdag</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste zaterdag</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>eerste zondag</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede maandag</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede dinsdag</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede woensdag</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede donderdag</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede vrijdag</translation>
    </message>
    <message>
        <source>second Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede zaterdag</translation>
    </message>
    <message>
        <source>second Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tweede zondag</translation>
    </message>
    <message>
        <source>third Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde maandag</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde dinsdag</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde woensdag</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde donderdag</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde vrijdag</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde zaterdag</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>derde zondag</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde maandag</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde dinsdag</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde woensdag</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde donderdag</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde vrijdag</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde zaterdag</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vierde zondag</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde maandag</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde dinsdag</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde woensdag</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde donderdag</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde vrijdag</translation>
    </message>
    <message>
        <source>fifth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde zaterdag</translation>
    </message>
    <message>
        <source>fifth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>vijfde zondag</translation>
    </message>
    <message>
        <source>last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste maandag</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste dinsdag</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste woensdag</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste donderdag</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste vrijdag</translation>
    </message>
    <message>
        <source>last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste zaterdag</translation>
    </message>
    <message>
        <source>last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>laatste zondag</translation>
    </message>
    <message>
        <source>second to last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste maandag</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste dinsdag</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste woensdag</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste donderdag</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste vrijdag</translation>
    </message>
    <message>
        <source>second to last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste zaterdag</translation>
    </message>
    <message>
        <source>second to last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>voorlaatste zondag</translation>
    </message>
    <message>
        <source>MMMM &apos;1&apos;</source>
        <extracomment>Date format of a holiday on the first day of a month every year, the day written as quoted text: the month&apos;s name and &apos;1&apos; (1er mai, 1º de maio)</extracomment>
        <translation>&apos;1&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van januari</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van februari</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van maart</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van april</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van mei</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van juni</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van juli</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van augustus</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van september</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van oktober</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van november</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>elk jaar: %1 van december</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ feestdagen</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>De feestdagen konden niet worden opgeslagen. %1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>De feestdagen zijn niet geïmporteerd. %1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>De feestdagen zijn niet geladen. %1 Bij een wijziging van de feestdagen wordt dat bestand bewaard als %2.</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>De datums konden niet worden opgeslagen. %1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>De datums zijn niet geladen. %1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>Het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>De koppelingen naar %1 kunnen niet worden gevolgd: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>Het bestand %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>De map van %1 is niet bereikbaar: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>De map van %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>De map van %1 is alleen-lezen, en het bestand is te groot om zonder risico ter plekke te herschrijven.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>Er is geen ruimte voor %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven, en de oude inhoud kan niet worden teruggezet: %2.</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>Naast %1 kan geen bestand worden gemaakt: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>Het bestand %1 kan niet worden vervangen: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>Het bestand %1 kan niet blijvend worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>De 1e datum in %1 is als ongeldig gemarkeerd.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>De 1e datum in %1 is geen getal.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>De 2e datum in %1 is als ongeldig gemarkeerd.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>De 2e datum in %1 is geen getal.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>Het bestand %1 is groter dan %2 MiB.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Het bestand %1 is leeg.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 is geen iCalendar-bestand: het begint niet met BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 is geen iCalendar-bestand.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>Regel %2 van %1 is langer dan %3 bytes.</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>Regel %2 van %1 nest componenten dieper dan %3.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>Regel %2 van %1 is %3, dat niets afsluit.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>Regel %2 van %1 is %3, dat BEGIN:%4 niet afsluit.</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>BEGIN:%3 in regel %2 van %1 wordt nooit afgesloten.</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>Het onleesbare bestand %1 kon niet worden bewaard als %2.</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>De labels van de uitkomsten van diff zijn in de taal van de gebruiker; de regels
van een datum - en --json zijn in elke taal gelijk: scripts horen die te lezen.
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>de feestdagmodule %1 is niet bruikbaar: %2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>hij is gemaakt voor een andere versie van velmora: hij noemt geen versie van zijn interface</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>hij is gemaakt voor een andere versie van velmora: zijn interface is %1, niet %2</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>hij had niet genoeg geheugen</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>hij kan niet worden gestart: %1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>hij is gecrasht (%1)</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>hij stopte zonder antwoord</translation>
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
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Enkele afspraken in %1 zijn overgeslagen. Bij een wijziging van de feestdagen wordt dat bestand bewaard als %2.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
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
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>Gegevens over feestdagen: date-holidays (CC-BY-SA-4.0), met Unicode CLDR en iso-codes.</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>&amp;Wettelijke feestdagen van:</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>Landen en regio&apos;s</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>De feestdagen van %1 konden niet worden gelezen: de gegevens van het programma ontbreken of zijn beschadigd.</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – feestdagen alleen bekend voor %2–%3</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>geen opdracht: diff, step of holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 hoort niet bij %2</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: de feestdagen zijn alleen bekend van %2 tot %3; de dagen buiten die jaren worden zonder ze geteld</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>geen jaar: %1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: de feestdagen zijn alleen bekend van %2 tot %3</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>schrijffout: %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>standaardinvoer: %1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>dubbelzinnige optie: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>onbekende optie: %1 (bedoelde u %2?)</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>De feestdagen van een iCalendar-bestand (.ics) weglaten zoals de
overgeslagen weekdagen; de gebeurtenissen die het niet kan volgen worden
op de foutuitvoer genoemd, een regel per soort. Mag meer dan eens
gegeven worden.</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>De officiële feestdagen van een land, staat of regio weglaten zoals de
overgeslagen weekdagen: DE, de-BY, US-CA (velmora holidays --list noemt
ze allemaal). Een telling die verder reikt dan de jaren waarvoor ze
bekend zijn, meldt dat op de foutuitvoer. Mag meer dan eens gegeven
worden.</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>Tot en met de latere datum tellen, alsof die een dag later viel.</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>In plaats daarvan één JSON-object per regel afdrukken, met de velden van
de door tabs gescheiden regels: from, to, days, weeks, months, years en
dayOfYear bij diff; date bij step; date en name bij de feestdagen van
een plaats; code en name bij de plaatsen.</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>Ook anders geschreven datums lezen: %d de dag, %m de maand, %b haar
Engelse naam, %Y het jaar, zoals -i %d.%m.%Y. Mag meer dan eens gegeven
worden.</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>De plaatsen opsommen waarvan de feestdagen bekend zijn.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Deze hulp afdrukken.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>De versie afdrukken.</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>onbekende plaats: %1 (velmora holidays --list noemt ze allemaal)</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>onbekende plaats: %1 (de dichtstbijzijnde: %2)</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>de feestdagengegevens %1 zijn beschadigd op regel %2</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>de feestdagengegevens %1 zijn beschadigd</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>De datum ligt niet tussen %1 en %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>De 1e datum in %1 ligt niet tussen %2 en %3.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>De 2e datum in %1 ligt niet tussen %2 en %3.</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>Overgeslagen, buiten %3 tot %4: %1 (%2)</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Without a command, velmora opens its window. With one, it prints what the window
would show and exits.

  velmora diff FROM TO
      How far apart the two dates are: in days, in weeks and days, in months and
      days, in years, months and days, and the day of the year of each.
  velmora step DATE STEP
      The date STEP after DATE, or before it for a negative STEP, as Later and
      Ago give it when both dates are DATE. STEP is a number of days (d, the
      default), weeks (w), months (m) or years (y), or several: +1y2m3d steps by
      years, then months, then days.
  velmora holidays PLACE [YEAR]
      The public holidays of a country, state or region in YEAR, else in this
      year: the date and the name of each, in the user&apos;s language where it is
      known. PLACE is a code such as DE, de-BY or US-CA.
  velmora holidays --list
      The places whose public holidays are known: the code and the name of each.
</source>
        <translation>Zonder opdracht opent velmora zijn venster. Met een opdracht drukt het af wat het
venster zou tonen en stopt het.

  velmora diff FROM TO
      Hoe ver de twee datums uit elkaar liggen: in dagen, in weken en dagen, in
      maanden en dagen, in jaren, maanden en dagen, en de dag van het jaar van
      elk.
  velmora step DATE STEP
      De datum STEP na DATE, of ervoor bij een negatieve STEP, zoals Later en
      Eerder die geven als beide datums DATE zijn. STEP is een aantal dagen (d, de
      standaard), weken (w), maanden (m) of jaren (y), of meerdere: +1y2m3d gaat
      eerst jaren, dan maanden, dan dagen verder.
  velmora holidays PLACE [YEAR]
      De officiële feestdagen van een land, staat of regio in het jaar YEAR, anders
      in dit jaar: de datum en de naam van elke dag, in de taal van de gebruiker
      waar die bekend is. PLACE is een code zoals DE, de-BY of US-CA.
  velmora holidays --list
      De plaatsen waarvan de feestdagen bekend zijn: de code en de naam van elke.
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>Datums lopen van %1-01-01 tot %2-12-31, geschreven als 2026-12-16, 20261216 of
2026/12/16, of als today, yesterday of tomorrow; -i leest andere. Opties mogen
voor of na de opdracht en haar argumenten staan; -- beëindigt ze.
</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by
a tab, a comma or blanks), and prints a line for each: for diff the two dates
and the ten results, tab-separated; for step the date; with --json, one object a
line. An empty line gives an empty line. A bad line, or one longer than %1
bytes, is named on the error output and leaves an empty line; the exit status is
the worst of all lines.
</source>
        <extracomment>%1 is the most bytes a line of input may have</extracomment>
        <translation>Een datum - leest datums van de standaardinvoer, één per regel, twee bij diff - -
(gescheiden door een tab, een komma of spaties), en drukt voor elke regel een regel
af: bij diff de twee datums en de tien uitkomsten, door tabs gescheiden; bij step
de datum; met --json één object per regel. Een lege regel geeft een lege regel.
Een foute regel, of een die langer is dan %1 bytes, wordt op de foutuitvoer
genoemd en laat een lege regel achter; de afsluitstatus is de slechtste van alle
regels.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a date outside %1 to %2; 2 a malformed command line;
3 a file of velmora&apos;s own that cannot be used (the holiday module, the public
holiday data); 4 an input that cannot be used (no date, no such day, an unknown
place, a holiday file that cannot be read); 5 standard input that cannot be read
or output that cannot be written.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>Afsluitstatus: 0 klaar; 1 een datum buiten %1 tot %2; 2 een ongeldige
opdrachtregel; 3 een eigen bestand van velmora dat niet bruikbaar is (de
feestdagenmodule, de feestdagengegevens); 4 invoer die niet bruikbaar is (geen
datum, geen bestaande dag, een onbekende plaats, een onleesbaar feestdagenbestand);
5 standaardinvoer die niet gelezen of uitvoer die niet geschreven kan worden.
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>Deze weekdagen weglaten uit de dagtellingen en bij stappen per dag: een
door komma&apos;s gescheiden lijst van hun Engelse namen of eerste drie
letters, in hoofd- of kleine letters (sat,sun of Monday), of weekend: de
rustdagen van de plaatsen van --holidays-of, anders zaterdag en zondag.
Mag meer dan eens gegeven worden.</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1: het venster kan niet op het platform %2 worden getoond; beschikbaar zijn: %3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>De keuzes konden niet worden bewaard voor de volgende start: het bestand %1 kan niet worden geschreven.</translation>
    </message>
</context>
</TS>
