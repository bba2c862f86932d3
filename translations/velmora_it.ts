<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Sito web del programma</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Sito web per le donazioni</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Il desktop non è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Il file leggimi %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>degli autori di Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: impossibile usare la cartella %2 per le date salvate; restano in %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: nessuno schermo su cui mostrare la finestra; avviarlo in una sessione desktop, o senza finestra come %1 -platform offscreen; i calcoli funzionano senza finestra come comandi: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>non è una data (AAAA-MM-GG): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>questo giorno non esiste: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>non è un giorno della settimana: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>argomenti mancanti per %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>un argomento di troppo: %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>nessun comando: diff o step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1ª data</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2ª data</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Calendario della 1ª data</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Calendario della 2ª data</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Copia la 1ª data nella 2ª</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Scambia le date</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Copia la 2ª data nella 1ª</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation>In giorni, giorni</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>In settimane, settimane</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>In settimane, giorni</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>In mesi, mesi</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>In mesi, giorni</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>In anni, anni</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>In anni, mesi</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>In anni, giorni</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Avanzamento del calcolo</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Giorno dell&apos;anno della 1ª data</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Giorno dell&apos;anno della 2ª data</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Festività:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation>&amp;Escludi le festività dal conteggio dei giorni</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>ogni anno: %1 della prima settimana di %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>ogni anno: %1 della seconda settimana di %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>ogni anno: %1 della terza settimana di %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>ogni anno: %1 della quarta settimana di %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>ogni anno: %1 della quinta settimana di %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>ogni anno: %1 dell&apos;ultima settimana di %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>ogni anno: %1 della penultima settimana di %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>ogni anno: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>ogni anno dal %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Saltato, fuori da 1752-9999: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Saltato, più di 31 giorni l&apos;anno: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Saltato, in un calendario diverso dal gregoriano: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Saltato, indica un giorno della settimana 0 di un mese o di un anno: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>evento %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>evento %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Impossibile salvare le festività in %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 è già una festività.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Importa festività</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>File iCalendar (*.ics);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Le festività di %1 non sono state importate: %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Nessuna nuova festività in %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nuove festività da %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Nuove festività da %1: %2, di cui %3 ogni anno.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation>Differenza tra date (data finale inclusa)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Differenza tra date</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Le festività di %1 non sono state caricate: %2. Modificando le festività quel file viene conservato come %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Escludi giorni + festività</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Escludi giorni</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Impossibile salvare le date in %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>Le date di %1 non sono state caricate: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>La data non è compresa tra il 1752 e il 9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>In giorni: %1
In settimane: %2 %3
In mesi: %4 %5
In anni: %6 %7 %8
Giorno dell&apos;anno: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Riduci a icona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation>&amp;Giorni</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>&amp;Settimane</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Mesi</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>&amp;Anni</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation>« &amp;Prima</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>&amp;Dopo »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1° calendario</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2° calendario</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation>Entram&amp;bi</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lunedì</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>Ma&amp;rtedì</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;ercoledì</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Gio&amp;vedì</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Ve&amp;nerdì</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Saba&amp;to</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Domen&amp;ica</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation>&amp;Feriali</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>T&amp;utti</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Calcolo auto</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Incrociato</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>In giorni:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Giorno dell&apos;anno:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>In settimane:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gg.</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Sett.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>In mesi:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>In anni:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1° calendario</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2° calendario</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Includi</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation>Sposta le date</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Salva date</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Carica date</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Entrambi i calendari</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation>Copia 1ª nella 2ª</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copia 2ª nella 1ª</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Scegli calendario</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Vai alla casella</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Festività...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Includi data finale</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copia risultati</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Leggimi</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Visita il sito del programma</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Fai una donazione</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;Informazioni su Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Tentativo di leggere oltre la fine di un file senza nome.</translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation>impossibile scriverlo: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>la cartella è di sola lettura e il file è troppo grande per essere riscritto sul posto senza rischi</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossibile leggerlo: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>non c&apos;è spazio: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>impossibile scriverlo o ripristinarne il contenuto precedente: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>impossibile creare un file accanto: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>impossibile sostituirlo: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>impossibile renderlo permanente: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>impossibile seguirne i collegamenti: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>impossibile raggiungerne la cartella: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>il file illeggibile non è stato conservato come %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>riga %1: una riga più lunga di %2 byte</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>riga 1: non è un file iCalendar (non inizia con BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>riga %1: componenti annidati oltre %2 livelli</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>riga %1: %2 non chiude nulla</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>riga %1: %2 non chiude BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>riga 1: il file è vuoto</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>riga %1: BEGIN:%2 non viene mai chiuso</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>riga 1: non è un file iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non è leggibile</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>la 1ª data è segnata come non valida</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>la 1ª data non è un numero</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>la 1ª data non è compresa tra il 1752 e il 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>la 2ª data è segnata come non valida</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>la 2ª data non è un numero</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>la 2ª data non è compresa tra il 1752 e il 9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Uso: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>Senza comando, velmora apre la sua finestra. Con un comando, stampa ciò che la
finestra mostrerebbe ed esce.

  velmora diff FROM TO
      Quanto distano le due date: in giorni, in settimane e giorni, in mesi e
      giorni, in anni, mesi e giorni, e il giorno dell&apos;anno di ciascuna. Con
      --include-end, fino alla data successiva compresa, come se fosse un giorno
      dopo. Con --json, un oggetto: days, weeks, months, years e dayOfYear.
  velmora step DATE STEP
      La data STEP dopo DATE, o prima per uno STEP negativo, come la danno Dopo e
      Prima quando entrambe le date sono DATE. STEP è un numero di giorni (d, il
      predefinito), settimane (w), mesi (m) o anni (y), o più d&apos;uno: +1y2m3d
      sposta di anni, poi di mesi, poi di giorni. Con --json, un oggetto: date.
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
        <translation>Le date vanno da 1752-01-01 a 9999-12-31, scritte 2026-12-16, 20261216 o
2026/12/16, oppure today, yesterday o tomorrow. -i FORMAT legge le date scritte
in altro modo: %d il giorno, %m il mese, %b il suo nome inglese, %Y l&apos;anno, come
-i %d.%m.%Y; si può dare più volte. DAYS è un elenco, separato da virgole, di
giorni della settimana esclusi dal conteggio dei giorni e dagli spostamenti in
giorni, con il nome inglese o le sue prime tre lettere, maiuscole o minuscole:
sat,sun o Monday; --skip si può dare più volte. FILE è un file iCalendar (.ics)
le cui festività sono escluse come i giorni della settimana esclusi. Le opzioni
possono stare prima o dopo il comando e i suoi argomenti.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Stato di uscita: 0 fatto, 1 una data fuori da 1752-9999, 2 una riga di comando
malformata.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>non è un passo (N con d, w, m o y, come +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>non è un formato di data: %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Una data - legge le date dallo standard input, una per riga, due per diff - -
(separate da una tabulazione, una virgola o spazi), e stampa una riga per
ciascuna: per diff le due date e i dieci risultati, separati da tabulazioni; per
step la data; con --json, un oggetto per riga. Una riga errata è indicata sullo
standard error e lascia una riga vuota; lo stato di uscita è il peggiore di tutte
le righe.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: impossibile avviare il programma della finestra %2: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>valore mancante dopo %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>qui non si possono leggere file di festività: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora versione %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Informazioni su Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Dal:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;l:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Ogni anno</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <translation>in più giorni dal %1 al %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Una festività deve avere un nome: inserirlo nella casella Nome.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Questi giorni sono già festività.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <translation>Saltato, si ripete senza fine più spesso che ogni anno: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Saltato, si ripete nell&apos;arco di un giorno: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Saltato, annullato: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Saltato, in un fuso orario qui sconosciuto: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Saltato, senza data di inizio (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Saltato, con una proprietà illeggibile: %1 (%2)</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Alcuni eventi di %1 sono stati saltati. Modificando le festività quel file viene conservato come %2.</translation>
    </message>
</context>
</TS>
