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
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1 : impossible d&apos;utiliser le dossier %2 pour les dates enregistrées ; elles restent dans %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1 : aucun écran pour afficher la fenêtre ; lancez-le dans une session de bureau, ou sans fenêtre avec %1 -platform offscreen ; les calculs se font sans fenêtre en commandes : velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>pas une date (AAAA-MM-JJ) : %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>ce jour n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>pas un jour de la semaine : %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>arguments manquants pour %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>un argument de trop : %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>aucune commande : diff ou step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue : %1</translation>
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
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>In Days, Day</source>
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
        <translation>&amp;Jours fériés :</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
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
        <source>every year: first %1 of %2</source>
        <translation>chaque année : premier %1 en %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>chaque année : deuxième %1 en %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>chaque année : troisième %1 en %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>chaque année : quatrième %1 en %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>chaque année : cinquième %1 en %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>chaque année : dernier %1 en %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>chaque année : avant-dernier %1 en %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>chaque année : %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>chaque année à partir du %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Ignoré, hors de 1752 à 9999 : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Ignoré, plus de 31 jours par an : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Ignoré, dans un autre calendrier que le grégorien : %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Ignoré, nomme un jour de la semaine 0 d&apos;un mois ou d&apos;une année : %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>événement %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>événement %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Les jours fériés n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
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
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Les jours fériés de %1 n&apos;ont pas été importés : %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Aucun nouveau jour férié dans %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Nouveaux jours fériés de %1 : %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Nouveaux jours fériés de %1 : %2, dont %3 chaque année.</translation>
    </message>
    <message>
        <source>Day(s)</source>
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
        <translation>Écart entre dates (date de fin incluse)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Écart entre dates</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Les jours fériés de %1 n&apos;ont pas été chargés : %2. Une modification des jours fériés conserve ce fichier sous le nom %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Jours exclus + fériés</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Jours exclus</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Les dates n&apos;ont pas pu être enregistrées dans %1 : %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>Les dates de %1 n&apos;ont pas été chargées : %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>La date n&apos;est pas comprise entre 1752 et 9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>En jours : %1
En semaines : %2 %3
En mois : %4 %5
En années : %6 %7 %8
Jour de l&apos;année : %9 %10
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
        <translation>« A&amp;vant</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>A&amp;près »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>Aujourd&apos;&amp;hui</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1er calendrier</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2e calendrier</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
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
        <translation>&amp;Ouvrés</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Week-end</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Calc&amp;uler</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Calcul auto</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Croisé</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>En jours :</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Quantième :</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>En semaines :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>En mois :</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>En années :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1er calendrier</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2e calendrier</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Date Navigation</source>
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
        <translation>Copier la 1re dans la 2e</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copier la 2e dans la 1re</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Choisir le calendrier</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Aller au champ de saisie</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Jours fériés...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Inclure la date de fin</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Readme</source>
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
        <translation>&amp;À propos de Orvendal...</translation>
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
        <source>cannot write it: %1</source>
        <translation>impossible de l&apos;écrire : %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>le dossier est en lecture seule, et le fichier est trop grand pour être réécrit sur place sans risque</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>impossible de le lire : %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>pas de place pour lui : %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>impossible de l&apos;écrire ou de remettre l&apos;ancien contenu : %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>impossible de créer un fichier à côté : %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>impossible de le remplacer : %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>impossible de le rendre durable : %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>impossible de suivre ses liens : %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>impossible d&apos;atteindre son dossier : %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>le fichier illisible n&apos;a pas pu être conservé sous le nom %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>ligne %1 : une ligne de plus de %2 octets</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>ligne 1 : pas un fichier iCalendar (il ne commence pas par BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>ligne %1 : composants imbriqués sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>ligne %1 : %2 ne termine rien</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>ligne %1 : %2 ne termine pas BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>ligne 1 : le fichier est vide</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>ligne %1 : BEGIN:%2 n&apos;est jamais terminé</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>ligne 1 : pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il est illisible</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>la 1re date est marquée comme non valide</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>la 1re date n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>la 1re date n&apos;est pas comprise entre 1752 et 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>la 2e date est marquée comme non valide</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>la 2e date n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>la 2e date n&apos;est pas comprise entre 1752 et 9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Usage : velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>Sans commande, velmora ouvre sa fenêtre. Avec une commande, il affiche ce que la
fenêtre montrerait, puis se termine.

  velmora diff FROM TO
      L&apos;écart entre les deux dates : en jours, en semaines et jours, en mois et
      jours, en années, mois et jours, et le jour de l&apos;année de chacune. Avec
      --include-end, jusqu&apos;à la date la plus tardive incluse, comme si elle était
      un jour plus tard. Avec --json, un objet : days, weeks, months, years et
      dayOfYear.
  velmora step DATE STEP
      La date STEP après DATE, ou avant pour un STEP négatif, comme Après et Avant
      la donnent quand les deux dates sont DATE. STEP est un nombre de jours (d,
      par défaut), de semaines (w), de mois (m) ou d&apos;années (y), ou plusieurs :
      +1y2m3d avance d&apos;années, puis de mois, puis de jours. Avec --json, un
      objet : date.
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
        <translation>Les dates vont de 1752-01-01 à 9999-12-31, écrites 2026-12-16, 20261216 ou
2026/12/16, ou today, yesterday ou tomorrow. -i FORMAT lit les dates écrites
autrement : %d le jour, %m le mois, %b son nom anglais, %Y l&apos;année, par exemple
-i %d.%m.%Y ; il peut être donné plusieurs fois. DAYS est une liste, séparée par
des virgules, de jours de la semaine exclus du décompte des jours et des pas en
jours, par leur nom anglais ou ses trois premières lettres, en majuscules ou
minuscules : sat,sun ou Monday ; --skip peut être donné plusieurs fois. FILE est
un fichier iCalendar (.ics) dont les jours fériés sont exclus comme les jours de
la semaine exclus. Les options peuvent se placer avant ou après la commande et
ses arguments.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Code de sortie : 0 terminé, 1 une date hors de 1752 à 9999, 2 une ligne de
commande mal formée.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>pas un pas (N avec d, w, m ou y, par exemple +1y2m3d) : %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>pas un format de date : %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Une date - lit les dates sur l&apos;entrée standard, une par ligne, deux pour diff - -
(séparées par une tabulation, une virgule ou des blancs), et affiche une ligne pour
chacune : pour diff les deux dates et les dix résultats, séparés par des
tabulations ; pour step la date ; avec --json, un objet par ligne. Une ligne
erronée est signalée sur la sortie d&apos;erreur et donne une ligne vide ; le code de
sortie est le pire de toutes les lignes.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1 : impossible de lancer le programme de la fenêtre %2 : %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>valeur manquante après %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>les fichiers de jours fériés ne peuvent pas être lus ici : %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora version %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>À propos de Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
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
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Certains événements de %1 ont été ignorés. Une modification des jours fériés conserve ce fichier sous %2.</translation>
    </message>
</context>
</TS>
