<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Sitio web del programa</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Sitio web de donaciones</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>El escritorio no pudo abrir %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>No se encontró el archivo léame %1.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>por los autores de Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: no hay pantalla donde mostrar la ventana; ejecútelo en una sesión de escritorio, o sin ventana como %1 -platform offscreen; los cálculos se hacen sin ventana como órdenes: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>no es una fecha (AAAA-MM-DD): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>ese día no existe: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>no es un día de la semana: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>faltan argumentos para %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>sobra un argumento: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1.ª fecha</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2.ª fecha</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Calendario de la 1.ª fecha</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Calendario de la 2.ª fecha</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Copiar la 1.ª fecha en la 2.ª</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Intercambiar las fechas</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Copiar la 2.ª fecha en la 1.ª</translation>
    </message>
    <message>
        <source>Interval</source>
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
        <translation>En días, días</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>En semanas, semanas</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>En semanas, días</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>En meses, meses</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>En meses, días</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>En años, años</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>En años, meses</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>En años, días</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Progreso del cálculo</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Día del año de la 1.ª fecha</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Día del año de la 2.ª fecha</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Festivos:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
        <translation>&amp;Excluir los festivos del recuento de días</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>cada año: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>cada año desde el %1</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Omitido, más de 31 días al año: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Omitido, en un calendario distinto del gregoriano: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Omitido, nombra un día de la semana 0 de un mes o año: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <extracomment>An event of a calendar file without a name: %1 is its number in the file</extracomment>
        <translation>evento %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <extracomment>An event of a calendar file: %1 is its number in the file, %2 its name</extracomment>
        <translation>evento %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 ya es festivo.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Importar festivos</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>No hay festivos nuevos en %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Festivos nuevos de %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>Festivos nuevos de %1: %2, %3 de ellos cada año.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>Día(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semana(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mes(es)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Año(s)</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <extracomment>Group title over the results while they count through the later date</extracomment>
        <translation>Diferencia de fechas (fecha final incluida)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>Diferencia de fechas</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>Excluir días</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <extracomment>Shown in place of the results while a long count runs</extracomment>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>En días: %1
En semanas: %2 %3
En meses: %4 %5
En años: %6 %7 %8
Día del año: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
        <translation>&amp;Día(s)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>Sema&amp;na(s)</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>M&amp;es(es)</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>A&amp;ño(s)</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <extracomment>Button: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>« &amp;Antes</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>Des&amp;pués »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>&amp;1.er calendario</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>&amp;2.º calendario</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
        <translation>A&amp;mbos</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>L&amp;unes</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>Ma&amp;rtes</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;iércoles</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Jueves</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Viernes</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sá&amp;bado</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>D&amp;omingo</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>&amp;Laborables</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <extracomment>Preset button: ticks no day, so that every day is counted</extracomment>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <extracomment>Check box: the results are counted again at every change of a date</extracomment>
        <translation>Cálculo auto.</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>Resultado en el otro calendario</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>En días:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>Día del año:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>En semanas:</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>En meses:</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>En años:</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1.er calendario</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2.º calendario</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
        <translation>Mover fechas</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Guardar fechas</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Cargar fechas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Ambos calendarios</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>Copiar 1.ª en 2.ª</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copiar 2.ª en 1.ª</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>Después</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>Elegir calendario</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>Ir al cuadro de edición</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Festivos...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>Incluir fecha final</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Visitar el sitio del programa</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Hacer un donativo</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;Acerca de Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Se intentó leer más allá del final de un archivo sin nombre.</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>no es un paso (N con d, w, m o y, como +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>no es un formato de fecha: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: no se puede iniciar el programa de la ventana %2: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>falta un valor después de %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora versión %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>Acerca de Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer lunes</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer martes</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer miércoles</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer jueves</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer viernes</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer sábado</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primer domingo</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo lunes</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo martes</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo miércoles</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo jueves</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo viernes</translation>
    </message>
    <message>
        <source>second Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo sábado</translation>
    </message>
    <message>
        <source>second Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segundo domingo</translation>
    </message>
    <message>
        <source>third Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer lunes</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer martes</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer miércoles</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer jueves</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer viernes</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer sábado</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>tercer domingo</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto lunes</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto martes</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto miércoles</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto jueves</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto viernes</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto sábado</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>cuarto domingo</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto lunes</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto martes</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto miércoles</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto jueves</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto viernes</translation>
    </message>
    <message>
        <source>fifth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto sábado</translation>
    </message>
    <message>
        <source>fifth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinto domingo</translation>
    </message>
    <message>
        <source>last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último lunes</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último martes</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último miércoles</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último jueves</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último viernes</translation>
    </message>
    <message>
        <source>last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último sábado</translation>
    </message>
    <message>
        <source>last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>último domingo</translation>
    </message>
    <message>
        <source>second to last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo lunes</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo martes</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo miércoles</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo jueves</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo viernes</translation>
    </message>
    <message>
        <source>second to last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo sábado</translation>
    </message>
    <message>
        <source>second to last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltimo domingo</translation>
    </message>
    <message>
        <source>MMMM &apos;1&apos;</source>
        <extracomment>Date format of a holiday on the first day of a month every year, the day written as quoted text: the month&apos;s name and &apos;1&apos; (1er mai, 1º de maio)</extracomment>
        <translation>&apos;1 de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de enero</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de febrero</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de marzo</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de abril</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de mayo</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de junio</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de julio</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de agosto</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de septiembre</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de octubre</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de noviembre</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>cada año: %1 de diciembre</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ festivos</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>No se pudieron guardar los festivos. %1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>No se importaron los festivos. %1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>No se cargaron los festivos. %1 Al cambiar los festivos, ese archivo se conserva como %2.</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>No se pudieron guardar las fechas. %1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>No se cargaron las fechas. %1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>No se pueden seguir los enlaces de %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>No se puede acceder a la carpeta de %1: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>La carpeta de %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>La carpeta de %1 es de solo lectura, y el archivo es demasiado grande para reescribirlo en su sitio sin riesgo.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>No hay espacio para %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>No se puede escribir %1 ni devolverle el contenido anterior: %2.</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>No se puede crear un archivo junto a %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>No se puede reemplazar %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>No se puede asegurar %1 en disco: %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>La 1.ª fecha de %1 está marcada como no válida.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>La 1.ª fecha de %1 no es un número.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>La 2.ª fecha de %1 está marcada como no válida.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>La 2.ª fecha de %1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 no es un archivo iCalendar: no empieza por BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>La línea %2 de %1 tiene más de %3 bytes.</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>La línea %2 de %1 anida componentes a más de %3 niveles.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>La línea %2 de %1 es %3, que no termina nada.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>La línea %2 de %1 es %3, que no termina BEGIN:%4.</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>BEGIN:%3 en la línea %2 de %1 nunca se termina.</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>El archivo ilegible %1 no se pudo conservar como %2.</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>Las etiquetas de los resultados de diff están en el idioma del usuario; las
líneas de una fecha - y --json son iguales en todos los idiomas: los scripts
deben leer estas.
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>el módulo de festivos %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>está hecho para otra versión de velmora: no indica ninguna versión de interfaz</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>está hecho para otra versión de velmora: su interfaz es la %1, no la %2</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>se quedó sin memoria</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>no se puede iniciar: %1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>falló de forma inesperada (%1)</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>terminó sin dar una respuesta</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Cada año</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
        <translation>varios días del %1 al %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Un festivo necesita un nombre: escríbalo en el cuadro Nombre.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Estos días ya son festivos.</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Se omitieron algunos eventos de %1. Al cambiar los festivos, ese archivo se conserva como %2.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
        <translation>Omitido, se repite sin fin con más frecuencia que cada año: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Omitido, se repite dentro de un mismo día: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Omitido, cancelado: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Omitido, en una zona horaria desconocida aquí: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Omitido, sin fecha de inicio (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Omitido, con una propiedad que no se puede leer: %1 (%2)</translation>
    </message>
    <message>
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>Datos de festivos: date-holidays (CC-BY-SA-4.0), con Unicode CLDR e iso-codes.</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>Festivos &amp;oficiales de:</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>Países y regiones</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>No se pudieron leer los festivos de %1: faltan los datos del programa o están dañados.</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – festivos conocidos solo de %2 a %3</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>falta la orden: diff, step o holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 no va con %2</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: los días festivos solo se conocen de %2 a %3; los días fuera de esos años se cuentan sin ellos</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>no es un año: %1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: los días festivos solo se conocen de %2 a %3</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>más larga de %1 bytes</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>entrada estándar: %1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>opción ambigua: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>opción desconocida: %1 (¿quiso decir %2?)</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>Dejar fuera los festivos de un archivo iCalendar (.ics) como los días de
la semana omitidos; los eventos que no puede seguir se nombran en la
salida de errores, una línea por tipo. Puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>Dejar fuera los días festivos de un país, estado o región como los días
de la semana omitidos: DE, de-BY, US-CA (velmora holidays --list los
nombra todos). Un recuento que va más allá de los años en que se conocen
lo indica en la salida de errores. Puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>Contar hasta la fecha posterior incluida, como si fuera un día más tarde.</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>Escribir en su lugar un objeto JSON por línea, con los campos de las
líneas separadas por tabuladores: from, to, days, weeks, months, years y
dayOfYear para diff; date para step; date y name para los festivos de un
lugar; code y name para los lugares.</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>Leer también fechas escritas de otro modo: %d el día, %m el mes, %b su
nombre en inglés, %Y el año, como -i %d.%m.%Y. Puede indicarse más de
una vez.</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>Listar los lugares cuyos días festivos se conocen.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>lugar desconocido: %1 (velmora holidays --list los nombra todos)</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>lugar desconocido: %1 (los más cercanos: %2)</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>los datos de festivos %1 están dañados en la línea %2</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>los datos de festivos %1 están dañados</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>La fecha no está entre %1 y %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>La 1.ª fecha de %1 no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>La 2.ª fecha de %1 no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>Omitido, fuera de %3 a %4: %1 (%2)</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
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
        <translation>Sin orden, velmora abre su ventana. Con una, muestra lo que mostraría la ventana
y termina.

  velmora diff FROM TO
      Cuánto distan las dos fechas: en días, en semanas y días, en meses y días,
      en años, meses y días, y el día del año de cada una.
  velmora step DATE STEP
      La fecha STEP después de DATE, o antes si STEP es negativo, como la dan
      Después y Antes cuando ambas fechas son DATE. STEP es un número de días (d,
      por omisión), semanas (w), meses (m) o años (y), o varios: +1y2m3d avanza
      por años, luego por meses, luego por días.
  velmora holidays PLACE [YEAR]
      Los días festivos de un país, estado o región en el año YEAR, o en el año
      en curso: la fecha y el nombre de cada uno, en el idioma del usuario cuando
      se conoce. PLACE es un código como DE, de-BY o US-CA.
  velmora holidays --list
      Los lugares cuyos días festivos se conocen: el código y el nombre de cada uno.
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>Las fechas van de %1-01-01 a %2-12-31, escritas 2026-12-16, 20261216 o
2026/12/16, o como today, yesterday o tomorrow; -i lee otras. Las opciones pueden
ir antes o después de la orden y sus argumentos; -- las termina.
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
        <translation>Una fecha - lee fechas de la entrada estándar, una por línea, dos para diff - -
(separadas por un tabulador, una coma o espacios), y escribe una línea por cada
una: para diff las dos fechas y los diez resultados, separados por tabuladores;
para step la fecha; con --json, un objeto por línea. Una línea vacía da una línea
vacía. Una línea errónea, o más larga de %1 bytes, se indica en la salida de
errores y deja una línea vacía; el estado de salida es el peor de todas las líneas.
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
        <translation>Estado de salida: 0 hecho; 1 una fecha fuera de %1 a %2; 2 una línea de órdenes
mal formada; 3 un archivo propio de velmora inutilizable (el módulo de festivos,
los datos de festivos); 4 una entrada inutilizable (no es una fecha, no existe
ese día, un lugar desconocido, un archivo de festivos ilegible); 5 la entrada
estándar no se puede leer o la salida no se puede escribir.
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>Dejar estos días de la semana fuera de los recuentos de días y de los
pasos por días: una lista separada por comas de sus nombres en inglés o
sus tres primeras letras, en mayúsculas o minúsculas (sat,sun o Monday),
o weekend: los días de descanso de los lugares de --holidays-of, o si no
sábado y domingo. Puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1: la ventana no se puede mostrar en la plataforma %2; las disponibles: %3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>No se pudieron conservar las opciones para el próximo inicio: no se puede escribir %1.</translation>
    </message>
</context>
</TS>
