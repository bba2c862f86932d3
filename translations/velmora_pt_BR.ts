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
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: não é possível usar a pasta %2 para as datas salvas; elas ficam em %3</translation>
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
        <source>no command: diff or step</source>
        <translation>nenhum comando: diff ou step</translation>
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
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>In Days, Day</source>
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
        <source>every year: first %1 of %2</source>
        <translation>todo ano: %1 da primeira semana de %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>todo ano: %1 da segunda semana de %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>todo ano: %1 da terceira semana de %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>todo ano: %1 da quarta semana de %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>todo ano: %1 da quinta semana de %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>todo ano: %1 da última semana de %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>todo ano: %1 da penúltima semana de %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>todo ano: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>todo ano a partir de %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Ignorado, fora de 1752 a 9999: %1 (%2)</translation>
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
        <translation>evento %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>evento %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar os feriados em %1: %2.</translation>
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
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Os feriados de %1 não foram importados: %2.</translation>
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
        <translation>Feriados novos de %1: %2, %3 deles todo ano.</translation>
    </message>
    <message>
        <source>Day(s)</source>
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
        <translation>Diferença entre datas (data final incluída)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Diferença entre datas</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Os feriados de %1 não foram carregados: %2. Uma alteração nos feriados guarda esse arquivo como %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Excluir dias + feriados</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Excluir dias</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as datas em %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>As datas de %1 não foram carregadas: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>A data não está entre 1752 e 9999.</translation>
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
        <translation>« &amp;Antes</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>De&amp;pois »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1º calendário</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2º calendário</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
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
        <translation>Dias út&amp;eis</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fim de semana</translation>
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
        <translation>Cálculo auto</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Cruzado</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>Em dias:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>Dia do ano:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>Em semanas:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>Em meses:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>Em anos:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1º calendário</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2º calendário</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Date Navigation</source>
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
        <translation>Copiar 1ª para 2ª</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Copiar 2ª para 1ª</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Escolher calendário</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>Ir para a caixa de edição</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Feriados...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Incluir data final</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Readme</source>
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
        <source>cannot write it: %1</source>
        <translation>não é possível gravá-lo: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>a pasta é somente leitura, e o arquivo é grande demais para ser regravado no lugar sem risco</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>não é possível lê-lo: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>não há espaço para ele: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>não é possível gravá-lo nem restaurar o conteúdo anterior: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>não é possível criar um arquivo ao lado dele: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>não é possível substituí-lo: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>não é possível torná-lo permanente: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>não é possível seguir seus links: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>não é possível chegar à pasta dele: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>o arquivo ilegível não pôde ser guardado como %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>linha %1: uma linha com mais de %2 bytes</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>linha 1: não é um arquivo iCalendar (não começa com BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>linha %1: componentes aninhados em mais de %2 níveis</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>linha %1: %2 não fecha nada</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>linha %1: %2 não fecha BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>linha 1: o arquivo está vazio</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>linha %1: BEGIN:%2 nunca é fechado</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>linha 1: não é um arquivo iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>a 1ª data está marcada como inválida</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>a 1ª data não é um número</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>a 1ª data não está entre 1752 e 9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>a 2ª data está marcada como inválida</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>a 2ª data não é um número</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>a 2ª data não está entre 1752 e 9999</translation>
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
        <translation>Sem comando, o velmora abre sua janela. Com um comando, ele mostra o que a janela
mostraria e termina.

  velmora diff FROM TO
      A distância entre as duas datas: em dias, em semanas e dias, em meses e
      dias, em anos, meses e dias, e o dia do ano de cada uma. Com --include-end,
      até a data posterior inclusive, como se fosse um dia depois. Com --json, um
      objeto: days, weeks, months, years e dayOfYear.
  velmora step DATE STEP
      A data STEP depois de DATE, ou antes para um STEP negativo, como Depois e
      Antes a dão quando as duas datas são DATE. STEP é um número de dias (d, o
      padrão), semanas (w), meses (m) ou anos (y), ou vários: +1y2m3d avança por
      anos, depois meses, depois dias. Com --json, um objeto: date.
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
        <translation>As datas vão de 1752-01-01 a 9999-12-31, escritas 2026-12-16, 20261216 ou
2026/12/16, ou como today, yesterday ou tomorrow. -i FORMAT lê datas escritas de
outro jeito: %d o dia, %m o mês, %b seu nome em inglês, %Y o ano, como
-i %d.%m.%Y; pode ser dado mais de uma vez. DAYS é uma lista, separada por
vírgulas, de dias da semana excluídos da contagem de dias e dos passos em dias,
pelo nome em inglês ou suas três primeiras letras, em maiúsculas ou minúsculas:
sat,sun ou Monday; --skip pode ser dado mais de uma vez. FILE é um arquivo
iCalendar (.ics) cujos feriados são excluídos como os dias da semana excluídos.
As opções podem vir antes ou depois do comando e de seus argumentos.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Status de saída: 0 feito, 1 uma data fora de 1752 a 9999, 2 uma linha de comando
malformada.
</translation>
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
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Uma data - lê datas da entrada padrão, uma por linha, duas para diff - -
(separadas por uma tabulação, uma vírgula ou espaços), e escreve uma linha para
cada uma: para diff as duas datas e os dez resultados, separados por tabulações;
para step a data; com --json, um objeto por linha. Uma linha com erro é indicada
na saída de erros e deixa uma linha vazia; o status de saída é o pior de todas as
linhas.
</translation>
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
        <source>holiday files cannot be read here: %1</source>
        <translation>arquivos de feriados não podem ser lidos aqui: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora versão %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Sobre o Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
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
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Alguns eventos de %1 foram ignorados. Ao alterar os feriados, esse arquivo é mantido como %2.</translation>
    </message>
</context>
</TS>
