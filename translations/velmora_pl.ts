<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Strona programu</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Strona darowizn</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Środowisko pulpitu nie mogło otworzyć %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Nie znaleziono pliku „czytaj mnie” %1.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>autorzy Velmory</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: nie można użyć folderu %2 dla zapisanych dat; pozostają w %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: brak ekranu, na którym można pokazać okno; uruchom program w sesji pulpitu lub bez okna jako %1 -platform offscreen; obliczenia działają bez okna jako polecenia: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>to nie jest data (RRRR-MM-DD): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>nie ma takiego dnia: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>to nie jest dzień tygodnia: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>brak argumentów dla %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>o jeden argument za dużo: %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>brak polecenia: diff lub step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>nieznane polecenie: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1. data</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2. data</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Kalendarz 1. daty</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Kalendarz 2. daty</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Skopiuj 1. datę do 2.</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Zamień daty</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Skopiuj 2. datę do 1.</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation>W dniach, dni</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>W tygodniach, tygodnie</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>W tygodniach, dni</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>W miesiącach, miesiące</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>W miesiącach, dni</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>W latach, lata</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>W latach, miesiące</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>W latach, dni</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Postęp obliczeń</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Dzień roku 1. daty</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Dzień roku 2. daty</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>Ś&amp;więta:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation>&amp;Pomijaj święta przy liczeniu dni</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Święta</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>co roku: %1 w pierwszym tygodniu %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>co roku: %1 w drugim tygodniu %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>co roku: %1 w trzecim tygodniu %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>co roku: %1 w czwartym tygodniu %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>co roku: %1 w piątym tygodniu %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>co roku: %1 w ostatnim tygodniu %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>co roku: %1 w przedostatnim tygodniu %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>co roku: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>co roku od %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Pominięte, poza latami 1752–9999: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Pominięte, więcej niż 31 dni w roku: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Pominięte, w innym kalendarzu niż gregoriański: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Pominięte, wskazuje dzień tygodnia 0 miesiąca lub roku: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>wydarzenie %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>wydarzenie %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać świąt w %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 jest już świętem.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Importuj święta</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Nie zaimportowano świąt z %1: %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Brak nowych świąt w %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nowe święta z %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Nowe święta z %1: %2, w tym %3 co roku.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Tygodnie</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation>Różnica dat (z datą końcową)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Różnica dat</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Nie wczytano świąt z %1: %2. Przy zmianie świąt ten plik zostanie zachowany jako %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Pomiń dni + święta</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Pomiń dni</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać dat w %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>Nie wczytano dat z %1: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>Data nie mieści się w latach 1752–9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Obliczanie...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>Dni: %1
Tygodnie: %2 %3
Miesiące: %4 %5
Lata: %6 %7 %8
Dzień roku: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation>&amp;Dni</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>T&amp;ygodnie</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Miesiące</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>&amp;Lata</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation>« &amp;Wcześniej</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>Póź&amp;niej »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>D&amp;ziś</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1. kalendarz</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2. kalendarz</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation>Ob&amp;a</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Poniedziałek</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>Wtore&amp;k</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Ś&amp;roda</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Czwar&amp;tek</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>P&amp;iątek</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>So&amp;bota</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Ni&amp;edziela</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation>Robo&amp;cze</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>W&amp;szystkie</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Na krzyż</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Dzień roku:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>Tygodnie:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tyg.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>Miesiące:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mies.</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>Lata:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1. kalendarz</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2. kalendarz</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Uwzględnij</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation>Przesuwanie dat</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Zapisz daty</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Wczytaj daty</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Oba kalendarze</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation>Kopiuj 1. do 2.</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Kopiuj 2. do 1.</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Wcześniej</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Jednostka czasu</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Wybierz kalendarz</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Przejdź do pola edycji</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>Ś&amp;więta...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Uwzględnij datę końcową</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Kopiuj wyniki</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Czytaj mnie</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Odwiedź stronę programu</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Przekaż darowiznę</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>O programie Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;O programie Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Próbowano czytać poza końcem pliku bez nazwy.</translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation>nie można go zapisać: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>folder jest tylko do odczytu, a plik jest zbyt duży, by bezpiecznie nadpisać go w miejscu</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>brak na niego miejsca: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>nie można go zapisać ani przywrócić poprzedniej zawartości: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>nie można utworzyć obok niego pliku: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>nie można go zastąpić: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>nie można go trwale zapisać: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>nie można podążyć za jego dowiązaniami: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>nie można dotrzeć do jego folderu: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>nieczytelnego pliku nie udało się zachować jako %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>wiersz %1: wiersz dłuższy niż %2 bajtów</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>wiersz 1: to nie jest plik iCalendar (nie zaczyna się od BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>wiersz %1: składniki zagnieżdżone głębiej niż %2</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>wiersz %1: %2 niczego nie kończy</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>wiersz %1: %2 nie kończy BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>wiersz 1: plik jest pusty</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>wiersz %1: BEGIN:%2 nigdy się nie kończy</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>wiersz 1: to nie jest plik iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>1. data jest oznaczona jako nieprawidłowa</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>1. data nie jest liczbą</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>1. data nie mieści się w latach 1752–9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>2. data jest oznaczona jako nieprawidłowa</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>2. data nie jest liczbą</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>2. data nie mieści się w latach 1752–9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Użycie: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>Bez polecenia velmora otwiera swoje okno. Z poleceniem wypisuje to, co pokazałoby
okno, i kończy pracę.

  velmora diff FROM TO
      Jak daleko od siebie są obie daty: w dniach, w tygodniach i dniach, w
      miesiącach i dniach, w latach, miesiącach i dniach, oraz dzień roku każdej
      z nich. Z --include-end do późniejszej daty włącznie, jakby wypadała dzień
      później. Z --json jeden obiekt: days, weeks, months, years i dayOfYear.
  velmora step DATE STEP
      Data o STEP po DATE albo przed nią dla ujemnego STEP, tak jak dają ją
      Później i Wcześniej, gdy obie daty to DATE. STEP to liczba dni (d,
      domyślnie), tygodni (w), miesięcy (m) lub lat (y) albo kilka naraz:
      +1y2m3d przesuwa o lata, potem o miesiące, potem o dni. Z --json jeden
      obiekt: date.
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
        <translation>Daty sięgają od 1752-01-01 do 9999-12-31, zapisane jako 2026-12-16, 20261216 lub
2026/12/16 albo jako today, yesterday lub tomorrow. -i FORMAT odczytuje daty
zapisane inaczej: %d dzień, %m miesiąc, %b jego angielska nazwa, %Y rok, np.
-i %d.%m.%Y; można podać więcej niż raz. DAYS to lista dni tygodnia rozdzielonych
przecinkami, pomijanych przy liczeniu dni i przesuwaniu o dni, podanych angielską
nazwą lub jej pierwszymi trzema literami, wielkimi lub małymi: sat,sun albo
Monday; --skip można podać więcej niż raz. FILE to plik iCalendar (.ics), którego
święta są pomijane tak jak pomijane dni tygodnia. Opcje mogą stać przed
poleceniem i jego argumentami lub po nich.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Kod wyjścia: 0 gotowe, 1 data spoza 1752–9999, 2 błędny wiersz polecenia.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>to nie jest krok (N z d, w, m lub y, np. +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>to nie jest format daty: %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Data - odczytuje daty ze standardowego wejścia, jedną na wiersz, dwie dla diff - -
(rozdzielone tabulatorem, przecinkiem lub spacjami), i wypisuje wiersz dla
każdego: dla diff obie daty i dziesięć wyników rozdzielonych tabulatorami; dla
step datę; z --json jeden obiekt na wiersz. Błędny wiersz jest wskazywany na
wyjściu błędów i zostawia pusty wiersz; kod wyjścia jest najgorszym ze wszystkich
wierszy.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: nie można uruchomić programu okna %2: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>brak wartości po %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>nieznana opcja: %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>nie można tu odczytać plików świąt: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora wersja %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>O programie Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Co roku</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <translation>w kilka dni od %1 do %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Święto musi mieć nazwę: wpisz ją w polu Nazwa.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Te dni są już świętami.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <translation>Pominięte, powtarza się bez końca częściej niż co roku: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Pominięte, powtarza się w ciągu dnia: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Pominięte, odwołane: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Pominięte, w strefie czasowej nieznanej tutaj: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Pominięte, bez daty początku (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Pominięte, z właściwością, której nie można odczytać: %1 (%2)</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Niektóre wydarzenia w %1 zostały pominięte. Przy zmianie świąt ten plik zostanie zachowany jako %2.</translation>
    </message>
</context>
</TS>
