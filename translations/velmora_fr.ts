<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Site web du programme</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Site web des dons</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Le bureau n&apos;a pas pu ouvrir %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Le fichier lisez-moi %1 est introuvable.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>par les auteurs de Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1&#xa0;: aucun écran pour afficher la fenêtre&#xa0;; lancez-le dans une session de bureau, ou sans fenêtre avec %1 -platform offscreen&#xa0;; les calculs se font sans fenêtre en commandes&#xa0;: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>pas une date (AAAA-MM-JJ)&#xa0;: %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>ce jour n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>pas un jour de la semaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>arguments manquants pour %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>un argument de trop&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1re date</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2e date</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Calendrier de la 1re date</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Calendrier de la 2e date</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Copier la 1re date dans la 2e</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Échanger les dates</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Copier la 2e date dans la 1re</translation>
    </message>
    <message>
        <source>Interval</source>
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
        <translation>En jours, jours</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>En semaines, semaines</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>En semaines, jours</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>En mois, mois</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>En mois, jours</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>En années, années</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>En années, mois</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>En années, jours</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Progression du calcul</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Jour de l&apos;année de la 1re date</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Jour de l&apos;année de la 2e date</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Jours fériés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
        <translation>&amp;Exclure les jours fériés du décompte des jours</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>chaque année à partir du %1</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Ignoré, plus de 31 jours par an&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Ignoré, dans un autre calendrier que le grégorien&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Ignoré, nomme un jour de la semaine 0 d&apos;un mois ou d&apos;une année&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <extracomment>An event of a calendar file without a name: %1 is its number in the file</extracomment>
        <translation>événement %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <extracomment>An event of a calendar file: %1 is its number in the file, %2 its name</extracomment>
        <translation>événement %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 est déjà un jour férié.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Importer des jours fériés</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Aucun nouveau jour férié dans %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nouveaux jours fériés de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>Nouveaux jours fériés de %1&#xa0;: %2, dont %3 chaque année.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>Jour(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semaine(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Année(s)</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <extracomment>Group title over the results while they count through the later date</extracomment>
        <translation>Écart entre dates (date de fin incluse)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>Écart entre dates</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>Jours exclus</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <extracomment>Shown in place of the results while a long count runs</extracomment>
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>En jours&#xa0;: %1
En semaines&#xa0;: %2 %3
En mois&#xa0;: %4 %5
En années&#xa0;: %6 %7 %8
Jour de l&apos;année&#xa0;: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
        <translation>&amp;Jour(s)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>S&amp;emaine(s)</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>A&amp;nnée(s)</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <extracomment>Button: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>« A&amp;vant</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>A&amp;près »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>Aujourd&apos;&amp;hui</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>&amp;1er calendrier</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>&amp;2e calendrier</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
        <translation>Les deu&amp;x</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>Ma&amp;rdi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mer&amp;credi</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Jeu&amp;di</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Vendred&amp;i</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samedi</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Dim&amp;anche</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>&amp;Ouvrés</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>Week-end</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <extracomment>Preset button: ticks no day, so that every day is counted</extracomment>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Calc&amp;uler</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <extracomment>Check box: the results are counted again at every change of a date</extracomment>
        <translation>Calcul auto</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>Résultat dans l&apos;autre calendrier</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>En jours&#xa0;:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>Jour de l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>En semaines&#xa0;:</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>En mois&#xa0;:</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>En années&#xa0;:</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1er calendrier</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2e calendrier</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
        <translation>Déplacer les dates</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Enregistrer les dates</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Charger les dates</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Les deux calendriers</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>Copier la 1re dans la 2e</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copier la 2e dans la 1re</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>Après</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>Choisir le calendrier</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>Aller au champ de saisie</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Jours fériés...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>Inclure la date de fin</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Visiter le site du programme</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;À propos d&apos;Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Tentative de lecture au-delà de la fin d&apos;un fichier sans nom.</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>pas un pas (N avec d, w, m ou y, par exemple +1y2m3d)&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>pas un format de date&#xa0;: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1&#xa0;: impossible de lancer le programme de la fenêtre %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>valeur manquante après %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora version %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>À propos de Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier lundi</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier mardi</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier mercredi</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier jeudi</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier vendredi</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier samedi</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>premier dimanche</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième lundi</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième mardi</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième mercredi</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième jeudi</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième vendredi</translation>
    </message>
    <message>
        <source>second Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième samedi</translation>
    </message>
    <message>
        <source>second Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>deuxième dimanche</translation>
    </message>
    <message>
        <source>third Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième lundi</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième mardi</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième mercredi</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième jeudi</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième vendredi</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième samedi</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>troisième dimanche</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième lundi</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième mardi</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième mercredi</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième jeudi</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième vendredi</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième samedi</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quatrième dimanche</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième lundi</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième mardi</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième mercredi</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième jeudi</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième vendredi</translation>
    </message>
    <message>
        <source>fifth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième samedi</translation>
    </message>
    <message>
        <source>fifth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cinquième dimanche</translation>
    </message>
    <message>
        <source>last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier lundi</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier mardi</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier mercredi</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier jeudi</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier vendredi</translation>
    </message>
    <message>
        <source>last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier samedi</translation>
    </message>
    <message>
        <source>last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>dernier dimanche</translation>
    </message>
    <message>
        <source>second to last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier lundi</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier mardi</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier mercredi</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier jeudi</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier vendredi</translation>
    </message>
    <message>
        <source>second to last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier samedi</translation>
    </message>
    <message>
        <source>second to last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>avant-dernier dimanche</translation>
    </message>
    <message>
        <source>MMMM &apos;1&apos;</source>
        <extracomment>Date format of a holiday on the first day of a month every year, the day written as quoted text: the month&apos;s name and &apos;1&apos; (1er mai, 1º de maio)</extracomment>
        <translation>&apos;1er&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de janvier</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de février</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de mars</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 d&apos;avril</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de mai</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de juin</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de juillet</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 d&apos;août</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de septembre</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 d&apos;octobre</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de novembre</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>chaque année&#xa0;: %1 de décembre</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ jours fériés</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Les jours fériés n&apos;ont pas pu être enregistrés. %1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Les jours fériés n&apos;ont pas été importés. %1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>Les jours fériés n&apos;ont pas été chargés. %1 Une modification des jours fériés conserve ce fichier sous le nom %2.</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Les dates n&apos;ont pas pu être enregistrées. %1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Les dates n&apos;ont pas été chargées. %1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>Le fichier %1 est illisible.</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>Impossible de suivre les liens vers %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>Le fichier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>Impossible d&apos;atteindre le dossier de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>Le dossier de %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>Le dossier de %1 est en lecture seule, et le fichier est trop grand pour être réécrit sur place sans risque.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>Pas de place pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 ou d&apos;en remettre l&apos;ancien contenu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>Impossible de créer un fichier à côté de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>Impossible de remplacer le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>Impossible de rendre le fichier %1 durable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>La 1re date de %1 est marquée comme non valide.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>La 1re date de %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>La 2e date de %1 est marquée comme non valide.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>La 2e date de %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>Le fichier %1 dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Le fichier %1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 n&apos;est pas un fichier iCalendar&#xa0;: il ne commence pas par BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>La ligne %2 de %1 dépasse %3 octets.</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>La ligne %2 de %1 imbrique des composants sur plus de %3 niveaux.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>La ligne %2 de %1 est %3, qui ne termine rien.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>La ligne %2 de %1 est %3, qui ne termine pas BEGIN:%4.</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>BEGIN:%3 à la ligne %2 de %1 n&apos;est jamais terminé.</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>Le fichier illisible %1 n&apos;a pas pu être conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>Les libellés des résultats de diff sont dans la langue de l&apos;utilisateur ; les
lignes d&apos;une date - et --json sont les mêmes dans toutes les langues : ce sont
elles que les scripts doivent lire.
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>le module des jours fériés %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>il est fait pour une autre version de velmora : il n&apos;indique aucune version d&apos;interface</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>il est fait pour une autre version de velmora : son interface est la %1, pas la %2</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>il a manqué de mémoire</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>impossible de le lancer : %1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>il a planté (%1)</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>il s&apos;est terminé sans répondre</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;u :</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Chaque année</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
        <translation>plusieurs jours du %1 au %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Un jour férié a besoin d&apos;un nom : saisissez-le dans la zone Nom.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Ces jours sont déjà des jours fériés.</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Certains événements de %1 ont été ignorés. Une modification des jours fériés conserve ce fichier sous %2.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
        <translation>Ignoré, se répète sans fin plus souvent que chaque année : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Ignoré, se répète au cours d&apos;une même journée : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Ignoré, annulé : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Ignoré, dans un fuseau horaire inconnu ici : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Ignoré, sans date de début (DTSTART) : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Ignoré, avec une propriété illisible : %1 (%2)</translation>
    </message>
    <message>
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>Données des jours fériés&#xa0;: date-holidays (CC-BY-SA-4.0), avec Unicode CLDR et iso-codes.</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>Jours fériés &amp;officiels de&#xa0;:</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>Pays et régions</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>Les jours fériés de %1 n’ont pas pu être lus&#xa0;: les données du programme sont absentes ou endommagées.</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – jours fériés connus de %2 à %3 seulement</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>aucune commande&#xa0;: diff, step ou holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1&#xa0;: les jours fériés ne sont connus que de %2 à %3&#xa0;; les jours hors de ces années sont comptés sans eux</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>pas une année&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1&#xa0;: les jours fériés ne sont connus que de %2 à %3</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus longue que %1 octets</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>option ambiguë&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>option inconnue&#xa0;: %1 (vouliez-vous dire %2&#xa0;?)</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>Omettre les jours fériés d&apos;un fichier iCalendar (.ics) comme les jours
de la semaine omis&#xa0;; les événements qu&apos;il ne peut pas suivre sont nommés
sur la sortie d&apos;erreur, une ligne par sorte. Peut être donnée plusieurs
fois.</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>Omettre les jours fériés d&apos;un pays, d&apos;un État ou d&apos;une région comme les
jours de la semaine omis&#xa0;: DE, de-BY, US-CA (velmora holidays --list les
nomme tous). Un décompte qui dépasse les années où ils sont connus le
signale sur la sortie d&apos;erreur. Peut être donnée plusieurs fois.</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>Compter jusqu&apos;à la date la plus tardive incluse, comme si elle était un jour plus tard.</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>Afficher plutôt un objet JSON par ligne, avec les champs des lignes
séparées par des tabulations&#xa0;: from, to, days, weeks, months, years et
dayOfYear pour diff&#xa0;; date pour step&#xa0;; date et name pour les jours
fériés d&apos;un lieu&#xa0;; code et name pour les lieux.</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>Lire aussi les dates écrites autrement&#xa0;: %d le jour, %m le mois, %b son
nom anglais, %Y l&apos;année, comme -i %d.%m.%Y. Peut être donnée plusieurs
fois.</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>Lister les lieux dont les jours fériés sont connus.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>lieu inconnu&#xa0;: %1 (velmora holidays --list les nomme tous)</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>lieu inconnu&#xa0;: %1 (les plus proches&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>les données des jours fériés %1 sont endommagées à la ligne %2</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>les données des jours fériés %1 sont endommagées</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>La date n&apos;est pas comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>La 1re date de %1 n&apos;est pas comprise entre %2 et %3.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>La 2e date de %1 n&apos;est pas comprise entre %2 et %3.</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>Ignoré, hors de %3 à %4&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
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
        <translation>Sans commande, velmora ouvre sa fenêtre. Avec une commande, il affiche ce que la
fenêtre montrerait, puis se termine.

  velmora diff FROM TO
      L&apos;écart entre les deux dates&#xa0;: en jours, en semaines et jours, en mois et
      jours, en années, mois et jours, et le jour de l&apos;année de chacune.
  velmora step DATE STEP
      La date STEP après DATE, ou avant pour un STEP négatif, comme Après et Avant
      la donnent quand les deux dates sont DATE. STEP est un nombre de jours (d,
      par défaut), de semaines (w), de mois (m) ou d&apos;années (y), ou plusieurs&#xa0;:
      +1y2m3d avance d&apos;années, puis de mois, puis de jours.
  velmora holidays PLACE [YEAR]
      Les jours fériés d&apos;un pays, d&apos;un État ou d&apos;une région pour l&apos;année YEAR,
      sinon pour cette année&#xa0;: la date et le nom de chacun, dans la langue de
      l&apos;utilisateur quand il est connu. PLACE est un code comme DE, de-BY ou
      US-CA.
  velmora holidays --list
      Les lieux dont les jours fériés sont connus&#xa0;: le code et le nom de chacun.
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>Les dates vont du %1-01-01 au %2-12-31, écrites 2026-12-16, 20261216 ou
2026/12/16, ou today, yesterday ou tomorrow&#xa0;; -i en lit d&apos;autres. Les options
peuvent se placer avant ou après la commande et ses arguments&#xa0;; -- les termine.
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
        <translation>Une date - lit les dates sur l&apos;entrée standard, une par ligne, deux pour diff - -
(séparées par une tabulation, une virgule ou des blancs), et écrit une ligne pour
chacune&#xa0;: pour diff les deux dates et les dix résultats séparés par des
tabulations&#xa0;; pour step la date&#xa0;; avec --json, un objet par ligne. Une ligne
vide donne une ligne vide. Une ligne erronée, ou plus longue que %1 octets, est
signalée sur la sortie d&apos;erreur et laisse une ligne vide&#xa0;; le code de sortie
est le pire de toutes les lignes.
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
        <translation>Code de sortie&#xa0;: 0 terminé&#xa0;; 1 une date hors de %1 à %2&#xa0;; 2 une ligne de
commande mal formée&#xa0;; 3 un fichier propre à velmora inutilisable (le module des
jours fériés, les données des jours fériés)&#xa0;; 4 une entrée inutilisable (pas une
date, pas un tel jour, un lieu inconnu, un fichier de jours fériés illisible)&#xa0;;
5 l&apos;entrée standard illisible ou la sortie impossible à écrire.
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>Omettre ces jours de la semaine des décomptes de jours et des pas en
jours&#xa0;: une liste séparée par des virgules de leurs noms anglais ou de
leurs trois premières lettres, en majuscules ou minuscules (sat,sun ou
Monday), ou weekend&#xa0;: les jours de repos des lieux de --holidays-of,
sinon samedi et dimanche. Peut être donnée plusieurs fois.</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1&#xa0;: la fenêtre ne peut pas s&apos;afficher sur la plateforme %2&#xa0;; celles disponibles&#xa0;: %3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>Les choix n&apos;ont pas pu être conservés pour le prochain démarrage&#xa0;: impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
</TS>
