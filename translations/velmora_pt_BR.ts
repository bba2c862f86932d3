<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Site do programa</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Site de doações</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>O ambiente de trabalho não conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>O arquivo leia-me %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>pelos autores do Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: não há tela para mostrar a janela; execute-o em uma sessão gráfica, ou sem janela como %1 -platform offscreen; os cálculos funcionam sem janela como comandos: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>não é uma data (AAAA-MM-DD): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>esse dia não existe: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>não é um dia da semana: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>faltam argumentos para %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>um argumento a mais: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando desconhecido: %1</translation>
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
        <translation>Calendário da 1ª data</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Calendário da 2ª data</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Copiar a 1ª data para a 2ª</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Trocar as datas</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Copiar a 2ª data para a 1ª</translation>
    </message>
    <message>
        <source>Interval</source>
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
        <translation>Em dias, dias</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>Em semanas, semanas</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>Em semanas, dias</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>Em meses, meses</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>Em meses, dias</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>Em anos, anos</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>Em anos, meses</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>Em anos, dias</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Progresso do cálculo</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>Dia do ano da 1ª data</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>Dia do ano da 2ª data</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Feriados:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
        <translation>&amp;Excluir os feriados da contagem de dias</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>todo ano: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>todo ano a partir de %1</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Ignorado, mais de 31 dias por ano: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Ignorado, em outro calendário que não o gregoriano: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Ignorado, indica um dia da semana 0 de um mês ou ano: %1 (%2)</translation>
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
        <translation>%1 já é feriado.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Importar feriados</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Arquivos iCalendar (*.ics);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>Nenhum feriado novo em %1.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Feriados novos de %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>Feriados novos de %1: %2, %3 deles todo ano.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>Dia(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semana(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mês(es)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Ano(s)</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <extracomment>Group title over the results while they count through the later date</extracomment>
        <translation>Diferença entre datas (data final incluída)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>Diferença entre datas</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>Excluir dias</translation>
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
        <translation>Em dias: %1
Em semanas: %2 %3
Em meses: %4 %5
Em anos: %6 %7 %8
Dia do ano: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
        <translation>D&amp;ia(s)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>&amp;Semana(s)</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Mês(es)</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>A&amp;no(s)</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <extracomment>Button: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>« &amp;Antes</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>De&amp;pois »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>&amp;1º calendário</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>&amp;2º calendário</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
        <translation>Am&amp;bos</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Se&amp;gunda</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>Te&amp;rça</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Q&amp;uarta</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Quinta</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Se&amp;xta</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sába&amp;do</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>D&amp;omingo</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>Dias út&amp;eis</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>Fim de semana</translation>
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
        <translation>Cálculo auto</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>Resultado no outro calendário</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>Em dias:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>Dia do ano:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>Em semanas:</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>Em meses:</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>Em anos:</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1º calendário</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2º calendário</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
        <translation>Mover as datas</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Salvar datas</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Carregar datas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Ambos os calendários</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>Copiar 1ª para 2ª</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copiar 2ª para 1ª</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>Escolher calendário</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>Ir para a caixa de edição</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Feriados...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>Incluir data final</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
        <translation>Leia-me</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Visitar o site do programa</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Fazer uma doação</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;Sobre o Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Houve uma tentativa de ler além do fim de um arquivo sem nome.</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>não é um passo (N com d, w, m ou y, como +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>não é um formato de data: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: não é possível iniciar o programa da janela %2: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>falta um valor depois de %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora versão %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>Sobre o Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeira segunda-feira</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeira terça-feira</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeira quarta-feira</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeira quinta-feira</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeira sexta-feira</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeiro sábado</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>primeiro domingo</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segunda segunda-feira</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segunda terça-feira</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segunda quarta-feira</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segunda quinta-feira</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>segunda sexta-feira</translation>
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
        <translation>terceira segunda-feira</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceira terça-feira</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceira quarta-feira</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceira quinta-feira</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceira sexta-feira</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceiro sábado</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>terceiro domingo</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarta segunda-feira</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarta terça-feira</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarta quarta-feira</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarta quinta-feira</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarta sexta-feira</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarto sábado</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quarto domingo</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinta segunda-feira</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinta terça-feira</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinta quarta-feira</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinta quinta-feira</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>quinta sexta-feira</translation>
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
        <translation>última segunda-feira</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>última terça-feira</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>última quarta-feira</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>última quinta-feira</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>última sexta-feira</translation>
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
        <translation>penúltima segunda-feira</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltima terça-feira</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltima quarta-feira</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltima quinta-feira</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>penúltima sexta-feira</translation>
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
        <translation>&apos;1º de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de janeiro</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de fevereiro</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de março</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de abril</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de maio</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de junho</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de julho</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de agosto</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de setembro</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de outubro</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de novembro</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>todo ano: %1 de dezembro</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ feriados</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Não foi possível salvar os feriados. %1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Os feriados não foram importados. %1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>Os feriados não foram carregados. %1 Uma alteração nos feriados guarda esse arquivo como %2.</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>Não foi possível salvar as datas. %1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>As datas não foram carregadas. %1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>Não é possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>Não é possível seguir os links de %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>O arquivo %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>Não é possível acessar a pasta de %1: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>A pasta de %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>A pasta de %1 é somente leitura, e o arquivo é grande demais para ser regravado no lugar sem risco.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Não é possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>Não há espaço para %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Não é possível gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>Não é possível gravar o arquivo %1 nem restaurar o conteúdo anterior: %2.</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>Não é possível criar um arquivo ao lado de %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>Não é possível substituir o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>Não é possível tornar o arquivo %1 permanente: %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>A 1ª data em %1 está marcada como inválida.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>A 1ª data em %1 não é um número.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>A 2ª data em %1 está marcada como inválida.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>A 2ª data em %1 não é um número.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>O arquivo %1 tem mais de %2 MiB.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>O arquivo %1 está vazio.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 não é um arquivo iCalendar: não começa com BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 não é um arquivo iCalendar.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>A linha %2 de %1 tem mais de %3 bytes.</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>A linha %2 de %1 aninha componentes em mais de %3 níveis.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>A linha %2 de %1 é %3, que não termina nada.</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>A linha %2 de %1 é %3, que não termina BEGIN:%4.</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>BEGIN:%3 na linha %2 de %1 nunca é terminado.</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>O arquivo ilegível %1 não pôde ser guardado como %2.</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>Os rótulos dos resultados de diff estão no idioma do usuário; as linhas de uma
data - e --json são iguais em todos os idiomas: scripts devem ler essas.
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>o módulo de feriados %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>ele foi feito para outra versão do velmora: não indica nenhuma versão de interface</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>ele foi feito para outra versão do velmora: sua interface é a %1, não a %2</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>ele ficou sem memória</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>não é possível iniciá-lo: %1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>ele travou (%1)</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>ele terminou sem dar resposta</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;té:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>Todo an&amp;o</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
        <translation>em vários dias de %1 a %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>Um feriado precisa de um nome: digite-o na caixa Nome.</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Estes dias já são feriados.</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Alguns eventos de %1 foram ignorados. Ao alterar os feriados, esse arquivo é mantido como %2.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
        <translation>Ignorado, repete-se sem fim com mais frequência que anualmente: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Ignorado, repete-se dentro de um mesmo dia: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Ignorado, cancelado: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Ignorado, em um fuso horário desconhecido aqui: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Ignorado, sem data de início (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Ignorado, com uma propriedade que não pode ser lida: %1 (%2)</translation>
    </message>
    <message>
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>Dados de feriados: date-holidays (CC-BY-SA-4.0), com Unicode CLDR e iso-codes.</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>Feriados &amp;públicos de:</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>Países e regiões</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>Não foi possível ler os feriados de %1: os dados do programa estão ausentes ou danificados.</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – feriados conhecidos só de %2 a %3</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>nenhum comando: diff, step ou holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 não combina com %2</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: os feriados são conhecidos apenas de %2 a %3; os dias fora desses anos são contados sem eles</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>não é um ano: %1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: os feriados são conhecidos apenas de %2 a %3</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>erro de escrita: %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>mais longa que %1 bytes</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>entrada padrão: %1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>opção ambígua: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>opção desconhecida: %1 (você quis dizer %2?)</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>Deixar de fora os feriados de um arquivo iCalendar (.ics) como os dias
da semana pulados; os eventos que ele não consegue seguir são nomeados
na saída de erros, uma linha por tipo. Pode ser dada mais de uma vez.</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>Deixar de fora os feriados de um país, estado ou região como os dias da
semana pulados: DE, de-BY, US-CA (velmora holidays --list lista todos).
Uma contagem que passa dos anos em que eles são conhecidos avisa na
saída de erros. Pode ser dada mais de uma vez.</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>Contar até a data posterior inclusive, como se fosse um dia depois.</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>Escrever em vez disso um objeto JSON por linha, com os campos das
linhas separadas por tabulações: from, to, days, weeks, months, years e
dayOfYear para diff; date para step; date e name para os feriados de um
lugar; code e name para os lugares.</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>Ler também datas escritas de outro modo: %d o dia, %m o mês, %b seu
nome em inglês, %Y o ano, como -i %d.%m.%Y. Pode ser dada mais de uma
vez.</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>Listar os lugares cujos feriados são conhecidos.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>lugar desconhecido: %1 (velmora holidays --list lista todos)</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>lugar desconhecido: %1 (os mais próximos: %2)</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>os dados de feriados %1 estão danificados na linha %2</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>os dados de feriados %1 estão danificados</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>A data não está entre %1 e %2.</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>A 1ª data em %1 não está entre %2 e %3.</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>A 2ª data em %1 não está entre %2 e %3.</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>Ignorado, fora de %3 a %4: %1 (%2)</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation>Sem comando, o velmora abre sua janela. Com um comando, ele mostra o que a janela
mostraria e termina.

  velmora diff FROM TO
      A distância entre as duas datas: em dias, em semanas e dias, em meses e
      dias, em anos, meses e dias, e o dia do ano de cada uma.
  velmora step DATE STEP
      A data STEP depois de DATE, ou antes para um STEP negativo, como Depois e
      Antes a dão quando as duas datas são DATE. STEP é um número de dias (d, o
      padrão), semanas (w), meses (m) ou anos (y), ou vários: +1y2m3d avança por
      anos, depois meses, depois dias.
  velmora holidays PLACE [YEAR]
      Os feriados de um país, estado ou região no ano YEAR, ou no ano atual: a
      data e o nome de cada um, no idioma do usuário quando ele é conhecido.
      PLACE é um código como DE, de-BY ou US-CA.
  velmora holidays --list
      Os lugares cujos feriados são conhecidos: o código e o nome de cada um.
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>As datas vão de %1-01-01 a %2-12-31, escritas 2026-12-16, 20261216 ou
2026/12/16, ou como today, yesterday ou tomorrow; -i lê outras. As opções podem
vir antes ou depois do comando e seus argumentos; -- as termina.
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
        <translation>Uma data - lê datas da entrada padrão, uma por linha, duas para diff - -
(separadas por uma tabulação, uma vírgula ou espaços), e escreve uma linha para
cada uma: para diff as duas datas e os dez resultados, separados por tabulações;
para step a data; com --json, um objeto por linha. Uma linha vazia dá uma linha
vazia. Uma linha com erro, ou mais longa que %1 bytes, é apontada na saída de
erros e deixa uma linha vazia; o status de saída é o pior de todas as linhas.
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
        <translation>Status de saída: 0 concluído; 1 uma data fora de %1 a %2; 2 uma linha de comando
malformada; 3 um arquivo do próprio velmora inutilizável (o módulo de feriados,
os dados de feriados); 4 uma entrada inutilizável (não é data, dia inexistente,
lugar desconhecido, arquivo de feriados ilegível); 5 a entrada padrão não pode
ser lida ou a saída não pode ser escrita.
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>Deixar estes dias da semana fora das contagens de dias e dos passos por
dias: uma lista separada por vírgulas de seus nomes em inglês ou de suas
três primeiras letras, em maiúsculas ou minúsculas (sat,sun ou Monday),
ou weekend: os dias de descanso dos lugares de --holidays-of, senão
sábado e domingo. Pode ser dada mais de uma vez.</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1: a janela não pode ser mostrada na plataforma %2; as disponíveis: %3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>Não foi possível guardar as escolhas para a próxima inicialização: não é possível gravar o arquivo %1.</translation>
    </message>
</context>
</TS>
