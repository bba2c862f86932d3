<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>访问程序网站</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>访问捐赠网站</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>发送电子邮件</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>桌面无法打开 %1。</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>找不到自述文件 %1。</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>Velmora 作者</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1：没有可显示窗口的屏幕；请在桌面会话中运行，或以 %1 -platform offscreen 无窗口运行；计算可作为命令无窗口运行：velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>不是日期（YYYY-MM-DD）：%1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>没有这一天：%1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>不是星期：%1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>%1 缺少参数</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>多了一个参数：%1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>第一个日期</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>第二个日期</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>第一个日期的日历</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>第二个日期的日历</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>把第一个日期复制到第二个</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>交换两个日期</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>把第二个日期复制到第一个</translation>
    </message>
    <message>
        <source>Interval</source>
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>间隔</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
        <translation>以天计，天</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>以周计，周</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>以周计，天</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>以月计，月</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>以月计，天</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>以年计，年</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>以年计，月</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>以年计，天</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>计算进度</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>第一个日期是一年中的第几天</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>第二个日期是一年中的第几天</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>节假日(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
        <translation>计算天数时不计节假日(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>节假日</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>每年：%1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>从 %1 起每年</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>已跳过，每年超过 31 天：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>已跳过，使用公历以外的历法：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>已跳过，指定了月或年的第 0 个星期几：%1（%2）</translation>
    </message>
    <message>
        <source>event %1</source>
        <extracomment>An event of a calendar file without a name: %1 is its number in the file</extracomment>
        <translation>事件 %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <extracomment>An event of a calendar file: %1 is its number in the file, %2 its name</extracomment>
        <translation>事件 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 已经是节假日。</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>导入节假日</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar 文件 (*.ics);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>%1 中没有新的节假日。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>来自 %1 的新节假日：%2。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>来自 %1 的新节假日：%2，其中 %3 个每年重复。</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>天</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Date Difference (end date included)</source>
        <extracomment>Group title over the results while they count through the later date</extracomment>
        <translation>日期差（含结束日期）</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>日期差</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>跳过的日子</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <extracomment>Shown in place of the results while a long count runs</extracomment>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>天数：%1
周数：%2 %3
月数：%4 %5
年数：%6 %7 %8
一年中的第几天：%9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
        <translation>天(&amp;D)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>周(&amp;K)</translation>
    </message>
    <message>
        <source>Mo&amp;nth(s)</source>
        <translation>月(&amp;N)</translation>
    </message>
    <message>
        <source>Y&amp;ear(s)</source>
        <translation>年(&amp;E)</translation>
    </message>
    <message>
        <source>&lt;&lt; A&amp;go</source>
        <extracomment>Button: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>« 往前(&amp;G)</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>往后(&amp;R) »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>今天(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>第一个日历(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>第二个日历(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
        <translation>两个日历(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>星期一(&amp;M)</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>星期二(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>星期三(&amp;W)</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>星期四(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>星期五(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>星期六(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>星期日(&amp;U)</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>工作日(&amp;Y)</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>周末</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <extracomment>Preset button: ticks no day, so that every day is counted</extracomment>
        <translation>全部(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <extracomment>Check box: the results are counted again at every change of a date</extracomment>
        <translation>自动计算</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>结果放到另一个日历</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>天数：</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>一年中的第几天：</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>周数：</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>天</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>周</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>月数：</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>年数：</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>第一个日历</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>第二个日历</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>计入</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
        <translation>日期移动</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>保存日期</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>载入日期</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>两个日历</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>把第一个复制到第二个</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>交换</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>把第二个复制到第一个</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>往前</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>往后</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>时间单位</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>选择日历</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>转到编辑框</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>节假日(&amp;H)...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>包含结束日期</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
        <translation>自述文件</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>访问程序网站</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>捐赠</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>关于 Orvendal(&amp;A)...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>试图越过一个未命名文件的末尾进行读取。</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>不是步长（N 加 d、w、m 或 y，例如 +1y2m3d）：%1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>不是日期格式：%1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1：无法启动窗口程序 %2：%3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>%1 后面缺少值</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora 版本 %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>关于 Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期一</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期二</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期三</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期四</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期五</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期六</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第一个星期日</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期一</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期二</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期三</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期四</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期五</translation>
    </message>
    <message>
        <source>second Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期六</translation>
    </message>
    <message>
        <source>second Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第二个星期日</translation>
    </message>
    <message>
        <source>third Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期一</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期二</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期三</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期四</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期五</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期六</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第三个星期日</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期一</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期二</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期三</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期四</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期五</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期六</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第四个星期日</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期一</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期二</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期三</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期四</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期五</translation>
    </message>
    <message>
        <source>fifth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期六</translation>
    </message>
    <message>
        <source>fifth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第五个星期日</translation>
    </message>
    <message>
        <source>last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期一</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期二</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期三</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期四</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期五</translation>
    </message>
    <message>
        <source>last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期六</translation>
    </message>
    <message>
        <source>last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最后一个星期日</translation>
    </message>
    <message>
        <source>second to last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期一</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期二</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期三</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期四</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期五</translation>
    </message>
    <message>
        <source>second to last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期六</translation>
    </message>
    <message>
        <source>second to last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>倒数第二个星期日</translation>
    </message>
    <message>
        <source>MMMM &apos;1&apos;</source>
        <extracomment>Date format of a holiday on the first day of a month every year, the day written as quoted text: the month&apos;s name and &apos;1&apos; (1er mai, 1º de maio)</extracomment>
        <translation>M月&apos;1日&apos;</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：1月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：2月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：3月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：4月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：5月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：6月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：7月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：8月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：9月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：10月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：11月的%1</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>每年：12月的%1</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ 节假日</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>无法保存节假日。%1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>未导入节假日。%1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>未载入节假日。%1更改节假日时会把该文件保留为 %2。</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>无法保存日期。%1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>未载入日期。%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>无法跟随指向 %1 的链接：%2。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 为只读。</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>无法访问 %1 所在的文件夹：%2。</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>%1 所在的文件夹为只读。</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>%1 所在的文件夹为只读，且文件太大，无法安全地原地重写。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>没有空间存放 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>无法写入 %1，也无法恢复原来的内容：%2。</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>无法在 %1 旁边创建文件：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>无法替换 %1：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>无法可靠地保存 %1：%2。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>%1 中的第一个日期被标记为无效。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>%1 中的第一个日期不是数字。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>%1 中的第二个日期被标记为无效。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>%1 中的第二个日期不是数字。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 大于 %2 MiB。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 为空。</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 不是 iCalendar 文件：它不以 BEGIN:VCALENDAR 开头。</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 不是 iCalendar 文件。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>%1 的第 %2 行超过 %3 字节。</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>%1 的第 %2 行中组件嵌套深于 %3 层。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>%1 的第 %2 行是 %3，它没有结束任何内容。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>%1 的第 %2 行是 %3，它没有结束 BEGIN:%4。</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>%1 第 %2 行的 BEGIN:%3 从未结束。</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>无法把不可读的 %1 保留为 %2。</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>diff 结果的标签使用用户的语言；日期 - 的各行和 --json 在所有语言中都相同：
脚本应读取这些。
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>节假日模块 %1 无法使用：%2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>它是为 velmora 的其他版本制作的：它没有给出接口版本</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>它是为 velmora 的其他版本制作的：它的接口是 %1，而不是 %2</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>它的内存不足</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>无法启动它：%1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>它崩溃了（%1）</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>它没有给出回答就结束了</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>起始日期(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>结束日期(&amp;T)：</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>每年(&amp;Y)</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
        <translation>%1 至 %2 之间的多天</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>节假日需要名称：请在“名称”框中输入。</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>这些日期已经是节假日。</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>%1 中的部分事件已跳过。更改节假日时，该文件将保留为 %2。</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
        <translation>已跳过，无限重复且比每年更频繁：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>已跳过，在一天内重复：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>已跳过，已取消：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>已跳过，使用此处未知的时区：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>已跳过，没有开始日期 (DTSTART)：%1（%2）</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>已跳过，含有无法读取的属性：%1（%2）</translation>
    </message>
    <message>
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>公共假日数据：date-holidays（CC-BY-SA-4.0），以及 Unicode CLDR 和 iso-codes。</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>公共假日(&amp;P)：</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>国家和地区</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>无法读取 %1 的公共假日：程序的数据缺失或已损坏。</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – 仅知 %2–%3 年的公共假日</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>没有命令：diff、step 或 holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 不能与 %2 一起使用</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1：法定节假日仅知 %2 至 %3 年；这些年份以外的日子不计节假日</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>不是年份：%1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1：法定节假日仅知 %2 至 %3 年</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>长于 %1 字节</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>标准输入：%1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>有歧义的选项：%1（%2）</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>未知选项：%1（是否想用 %2？）</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>像略过的星期几一样略过 iCalendar 文件（.ics）中的节假日；无法处理的
事件会在错误输出中指出，每类一行。可以多次给出。</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>像略过的星期几一样略过某个国家、州或地区的法定节假日：DE、de-BY、
US-CA（velmora holidays --list 会列出全部）。计算超出已知节假日的年份时，
会在错误输出中说明。可以多次给出。</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>算到较晚日期（含），如同它晚一天。</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>改为每行输出一个 JSON 对象，字段与制表符分隔的行相同：diff 为 from、
to、days、weeks、months、years 和 dayOfYear；step 为 date；某地的节假日
为 date 和 name；地方列表为 code 和 name。</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>也读取其他写法的日期：%d 为日，%m 为月，%b 为月份英文名，%Y 为年，
例如 -i %d.%m.%Y。可以多次给出。</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>列出已知法定节假日的地方。</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>输出本帮助。</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>输出版本。</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>未知地方：%1（velmora holidays --list 会列出全部）</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>未知地方：%1（最接近的：%2）</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>法定节假日数据 %1 在第 %2 行损坏</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>法定节假日数据 %1 已损坏</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>日期不在 %1 至 %2 之间。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>%1 中的第一个日期不在 %2 至 %3 之间。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>%1 中的第二个日期不在 %2 至 %3 之间。</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>已跳过，超出 %3 至 %4：%1（%2）</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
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
        <translation>不带命令时，velmora 打开它的窗口。带命令时，它输出窗口将显示的内容，然后退出。

  velmora diff FROM TO
      两个日期相隔多远：以天计，以周和天计，以月和天计，以年、月和天计，以及各自是
      一年中的第几天。
  velmora step DATE STEP
      DATE 之后 STEP 的日期，STEP 为负数时为之前的日期，与两个日期都是 DATE 时
      “往后”和“往前”给出的相同。STEP 是天数（d，默认）、周数（w）、月数（m）或年数
      （y），也可以组合：+1y2m3d 依次按年、月、天移动。
  velmora holidays PLACE [YEAR]
      某个国家、州或地区在 YEAR 年（省略时为今年）的法定节假日：每个节日的日期和
      名称，已知时使用用户的语言。PLACE 是 DE、de-BY 或 US-CA 这样的代码。
  velmora holidays --list
      已知法定节假日的地方：每个地方的代码和名称。
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>日期范围为 %1-01-01 到 %2-12-31，写作 2026-12-16、20261216 或 2026/12/16，
或者 today、yesterday、tomorrow；-i 可读取其他写法。选项可放在命令及其参数之前或
之后；-- 结束选项。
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
        <translation>日期 - 从标准输入读取日期，每行一个，diff - - 时每行两个（以制表符、逗号或空格分隔），
并为每行输出一行：diff 输出两个日期和十个结果，以制表符分隔；step 输出日期；使用
--json 时每行一个对象。空行输出空行。错误的行或长于 %1 字节的行会在错误输出中指出
并留下一个空行；退出状态取所有行中最差的。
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
        <translation>退出状态：0 完成；1 日期超出 %1 到 %2；2 命令行格式错误；3 velmora 自身的文件
无法使用（节假日模块、法定节假日数据）；4 输入无法使用（不是日期、没有这一天、未知
地方、无法读取的节假日文件）；5 无法读取标准输入或无法写入输出。
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>在天数计算和按天移动中略过这些星期几：以逗号分隔的英文名称或其前三个
字母，不区分大小写（sat,sun 或 Monday），或者 weekend：--holidays-of 中
各地的休息日，未指定时为星期六和星期日。可以多次给出。</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1：无法在平台 %2 上显示窗口；可用的平台：%3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>无法为下次启动保存设置：无法写入 %1。</translation>
    </message>
</context>
</TS>
