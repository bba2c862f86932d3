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
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: no se puede usar la carpeta %2 para las fechas guardadas; se quedan en %3</translation>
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
        <source>no command: diff or step</source>
        <translation>falta la orden: diff o step</translation>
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
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>In Days, Day</source>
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
        <source>every year: first %1 of %2</source>
        <translation>cada año: primer %1 de %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>cada año: segundo %1 de %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>cada año: tercer %1 de %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>cada año: cuarto %1 de %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>cada año: quinto %1 de %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>cada año: último %1 de %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>cada año: penúltimo %1 de %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>cada año: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>cada año desde el %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Omitido, fuera de 1752 a 9999: %1 (%2)</translation>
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
        <translation>evento %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>evento %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar los festivos en %1: %2.</translation>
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
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>No se importaron los festivos de %1: %2.</translation>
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
        <translation>Festivos nuevos de %1: %2, %3 de ellos cada año.</translation>
    </message>
    <message>
        <source>Day(s)</source>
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
        <translation>Diferencia de fechas (fecha final incluida)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Diferencia de fechas</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>No se cargaron los festivos de %1: %2. Al cambiar los festivos, ese archivo se conserva como %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Excluir días + festivos</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Excluir días</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar las fechas en %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>No se cargaron las fechas de %1: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>La fecha no está entre 1752 y 9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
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
        <translation>« &amp;Antes</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>Des&amp;pués »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1.er calendario</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2.º calendario</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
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
        <translation>&amp;Laborables</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Cálculo auto.</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Cruzado</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>En días:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Día del año:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>En semanas:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>En meses:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>En años:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1.er calendario</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2.º calendario</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Date Navigation</source>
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
        <translation>Copiar 1.ª en 2.ª</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copiar 2.ª en 1.ª</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Elegir calendario</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Ir al cuadro de edición</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Festivos...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Incluir fecha final</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Readme</source>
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
        <source>cannot write it: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>la carpeta es de solo lectura, y el archivo es demasiado grande para reescribirlo en su sitio sin riesgo</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>no hay espacio para él: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>no se puede escribir ni devolverle el contenido anterior: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>no se puede crear un archivo a su lado: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>no se puede reemplazar: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>no se puede asegurar en disco: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>no se pueden seguir sus enlaces: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>no se puede llegar a su carpeta: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>el archivo ilegible no se pudo conservar como %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>línea %1: una línea de más de %2 bytes</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>línea 1: no es un archivo iCalendar (no empieza por BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>línea %1: componentes anidados a más de %2 niveles</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>línea %1: %2 no cierra nada</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>línea %1: %2 no cierra BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>línea 1: el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>línea %1: BEGIN:%2 nunca se cierra</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>línea 1: no es un archivo iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>la 1.ª fecha está marcada como no válida</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>la 1.ª fecha no es un número</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>la 1.ª fecha no está entre 1752 y 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>la 2.ª fecha está marcada como no válida</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>la 2.ª fecha no es un número</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>la 2.ª fecha no está entre 1752 y 9999</translation>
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
        <translation>Sin orden, velmora abre su ventana. Con una, muestra lo que mostraría la ventana
y termina.

  velmora diff FROM TO
      Cuánto distan las dos fechas: en días, en semanas y días, en meses y días,
      en años, meses y días, y el día del año de cada una. Con --include-end,
      hasta la fecha posterior incluida, como si fuera un día más tarde. Con
      --json, un objeto: days, weeks, months, years y dayOfYear.
  velmora step DATE STEP
      La fecha STEP después de DATE, o antes si STEP es negativo, como la dan
      Después y Antes cuando ambas fechas son DATE. STEP es un número de días (d,
      por omisión), semanas (w), meses (m) o años (y), o varios: +1y2m3d avanza
      por años, luego por meses, luego por días. Con --json, un objeto: date.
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
        <translation>Las fechas van de 1752-01-01 a 9999-12-31, escritas 2026-12-16, 20261216 o
2026/12/16, o como today, yesterday o tomorrow. -i FORMAT lee fechas escritas
de otro modo: %d el día, %m el mes, %b su nombre en inglés, %Y el año, como
-i %d.%m.%Y; puede darse más de una vez. DAYS es una lista, separada por comas,
de días de la semana excluidos del recuento de días y de los pasos por días, por
su nombre en inglés o sus tres primeras letras, en mayúsculas o minúsculas:
sat,sun o Monday; --skip puede darse más de una vez. FILE es un archivo iCalendar
(.ics) cuyos festivos se excluyen igual que los días de la semana excluidos. Las
opciones pueden ir antes o después de la orden y sus argumentos.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Estado de salida: 0 hecho, 1 una fecha fuera de 1752 a 9999, 2 una línea de
órdenes mal formada.
</translation>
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
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Una fecha - lee fechas de la entrada estándar, una por línea, dos para diff - -
(separadas por un tabulador, una coma o espacios), y escribe una línea por cada
una: para diff las dos fechas y los diez resultados, separados por tabuladores;
para step la fecha; con --json, un objeto por línea. Una línea errónea se indica
en la salida de errores y deja una línea vacía; el estado de salida es el peor de
todas las líneas.
</translation>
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
        <source>holiday files cannot be read here: %1</source>
        <translation>aquí no se pueden leer archivos de festivos: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora versión %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Acerca de Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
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
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Se omitieron algunos eventos de %1. Al cambiar los festivos, ese archivo se conserva como %2.</translation>
    </message>
</context>
</TS>
