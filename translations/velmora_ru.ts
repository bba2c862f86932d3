<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>Сайт программы</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>Сайт для пожертвований</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>Написать письмо</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Рабочему столу не удалось открыть %1.</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>Файл «прочти меня» %1 не найден.</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>от авторов Velmora</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: не удаётся использовать папку %2 для сохранённых дат; они остаются в %3</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: нет экрана, чтобы показать окно; запустите программу в сеансе рабочего стола или без окна как %1 -platform offscreen; расчёты работают без окна в виде команд: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>не дата (ГГГГ-ММ-ДД): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>такого дня нет: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>не день недели: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>не хватает аргументов для %1</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>лишний аргумент: %1</translation>
    </message>
    <message>
        <source>no command: diff or step</source>
        <translation>нет команды: diff или step</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>неизвестная команда: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1-я дата</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2-я дата</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>Календарь 1-й даты</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>Календарь 2-й даты</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>Копировать 1-ю дату во 2-ю</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>Поменять даты местами</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>Копировать 2-ю дату в 1-ю</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <translation>В днях, дни</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>В неделях, недели</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>В неделях, дни</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>В месяцах, месяцы</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>В месяцах, дни</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>В годах, годы</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>В годах, месяцы</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>В годах, дни</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>Ход вычисления</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>День года 1-й даты</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>День года 2-й даты</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>&amp;Праздники:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>И&amp;мя:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Доб&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <translation>&amp;Не учитывать праздники при подсчёте дней</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>каждый год: %1 первой недели %2</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>каждый год: %1 второй недели %2</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>каждый год: %1 третьей недели %2</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>каждый год: %1 четвёртой недели %2</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>каждый год: %1 пятой недели %2</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>каждый год: %1 последней недели %2</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>каждый год: %1 предпоследней недели %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>каждый год: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>каждый год с %1</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>Пропущено, вне 1752–9999: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>Пропущено, больше 31 дня в году: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>Пропущено, в календаре, отличном от григорианского: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>Пропущено, указан день недели 0 месяца или года: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>событие %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>событие %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить праздники в %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 уже праздник.</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>Импорт праздников</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Файлы iCalendar (*.ics);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>Праздники из %1 не импортированы: %2.</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>В %1 нет новых праздников.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>Новые праздники из %1: %2.</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>Новые праздники из %1: %2, из них %3 ежегодно.</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <translation>Разница дат (с конечной датой)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>Разница дат</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>Праздники из %1 не загружены: %2. При изменении праздников этот файл сохранится как %3.</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>Пропуск дней + праздники</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>Пропуск дней</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить даты в %1: %2.</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>Даты из %1 не загружены: %2.</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>Дата не входит в 1752–9999.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Вычисление...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>В днях: %1
В неделях: %2 %3
В месяцах: %4 %5
В годах: %6 %7 %8
День года: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <translation>&amp;Дни</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>&amp;Недели</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>&amp;Месяцы</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>&amp;Годы</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <translation>« Р&amp;аньше</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>По&amp;зже »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>С&amp;егодня</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>&amp;1-й календарь</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>&amp;2-й календарь</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <translation>&amp;Оба</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Понедельник</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>В&amp;торник</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>С&amp;реда</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Четверг</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>П&amp;ятница</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>С&amp;уббота</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Вос&amp;кресенье</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <translation>&amp;Будни</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Выходные</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>В&amp;се</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Вычислить</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>Автовычисление</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>Накрест</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>В днях:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>День года:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>В неделях:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Дн.</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Нед.</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>В месяцах:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Мес.</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>В годах:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1-й календарь</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2-й календарь</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Учитывать</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <translation>Сдвиг дат</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>Сохранить даты</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>Загрузить даты</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>Оба календаря</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <translation>Копировать 1-ю во 2-ю</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Поменять местами</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>Копировать 2-ю в 1-ю</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Раньше</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Единица времени</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>Выбор календаря</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>К полю ввода</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>&amp;Праздники...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>Включать конечную дату</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Прочти меня</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>Посетить сайт программы</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>Сделать пожертвование</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>&amp;О программе Orvendal...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>Попытка чтения за концом безымянного файла.</translation>
    </message>
    <message>
        <source>cannot write it: %1</source>
        <translation>не удаётся записать его: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>папка доступна только для чтения, а файл слишком велик, чтобы безопасно перезаписать его на месте</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>не удаётся прочитать его: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>для него нет места: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>не удаётся ни записать его, ни вернуть прежнее содержимое: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>не удаётся создать файл рядом с ним: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>не удаётся заменить его: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>не удаётся надёжно сохранить его: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>не удаётся пройти по его ссылкам: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>нет доступа к его папке: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>нечитаемый файл не удалось сохранить как %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>строка %1: строка длиннее %2 байт</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>строка 1: не файл iCalendar (не начинается с BEGIN:VCALENDAR)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>строка %1: компоненты вложены глубже %2 уровней</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>строка %1: %2 ничего не закрывает</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>строка %1: %2 не закрывает BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>строка 1: файл пуст</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>строка %1: BEGIN:%2 нигде не закрыт</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>строка 1: не файл iCalendar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>он больше %1 МиБ</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его не удаётся прочитать</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>1-я дата помечена как недействительная</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>1-я дата не является числом</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>1-я дата не входит в 1752–9999</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>2-я дата помечена как недействительная</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>2-я дата не является числом</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>2-я дата не входит в 1752–9999</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>Использование: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>Без команды velmora открывает своё окно. С командой выводит то, что показало бы
окно, и завершается.

  velmora diff FROM TO
      Насколько далеко отстоят две даты: в днях, в неделях и днях, в месяцах и
      днях, в годах, месяцах и днях, и день года каждой. С --include-end — по
      более позднюю дату включительно, как если бы она была на день позже. С
      --json — один объект: days, weeks, months, years и dayOfYear.
  velmora step DATE STEP
      Дата через STEP после DATE или до неё при отрицательном STEP — так, как её
      дают «Позже» и «Раньше», когда обе даты равны DATE. STEP — число дней (d, по
      умолчанию), недель (w), месяцев (m) или лет (y) либо несколько: +1y2m3d
      сдвигает на годы, затем на месяцы, затем на дни. С --json — один объект:
      date.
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
        <translation>Даты — от 1752-01-01 до 9999-12-31, записанные как 2026-12-16, 20261216 или
2026/12/16, либо today, yesterday или tomorrow. -i FORMAT читает даты, записанные
иначе: %d день, %m месяц, %b его английское название, %Y год, например
-i %d.%m.%Y; можно указывать несколько раз. DAYS — список дней недели через
запятую, которые не учитываются при подсчёте дней и при шагах по дням, по
английскому названию или его первым трём буквам, в любом регистре: sat,sun или
Monday; --skip можно указывать несколько раз. FILE — файл iCalendar (.ics), чьи
праздники пропускаются так же, как пропускаемые дни недели. Параметры можно
ставить до или после команды и её аргументов.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>Код выхода: 0 готово, 1 дата вне 1752–9999, 2 неверная командная строка.
</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>не шаг (N с d, w, m или y, например +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>не формат даты: %1</translation>
    </message>
    <message>
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>Дата - читает даты со стандартного ввода, по одной в строке, по две для diff - -
(через табуляцию, запятую или пробелы), и выводит по строке на каждую: для diff —
обе даты и десять результатов через табуляцию; для step — дату; с --json — один
объект на строку. Ошибочная строка указывается в выводе ошибок и даёт пустую
строку; код выхода — худший из всех строк.
</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: не удаётся запустить программу окна %2: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>не хватает значения после %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>holiday files cannot be read here: %1</source>
        <translation>файлы праздников здесь не читаются: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora версия %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>О программе Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>П&amp;о:</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>&amp;Каждый год</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <translation>в несколько дней с %1 по %2</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>У праздника должно быть имя: введите его в поле «Имя».</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>Эти дни уже праздники.</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <translation>Пропущено, повторяется без конца чаще, чем раз в год: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>Пропущено, повторяется в течение дня: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>Пропущено, отменено: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>Пропущено, в неизвестном здесь часовом поясе: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>Пропущено, без даты начала (DTSTART): %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>Пропущено, со свойством, которое нельзя прочитать: %1 (%2)</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>Некоторые события в %1 пропущены. При изменении праздников этот файл будет сохранён как %2.</translation>
    </message>
</context>
</TS>
