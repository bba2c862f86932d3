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
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1：无法使用文件夹 %2 保存日期；日期保留在 %3 中</translation>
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
        <source>no command: diff or step</source>
        <translation>没有命令：diff 或 step</translation>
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
        <translation>间隔</translation>
    </message>
    <message>
        <source>In Days, Day</source>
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
        <source>every year: first %1 of %2</source>
        <translation>每年：%2的第一个%1</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>每年：%2的第二个%1</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>每年：%2的第三个%1</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>每年：%2的第四个%1</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>每年：%2的第五个%1</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>每年：%2的最后一个%1</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>每年：%2的倒数第二个%1</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>每年：%1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>从 %1 起每年</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>已跳过，超出 1752 至 9999：%1（%2）</translation>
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
        <translation>事件 %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>事件 %1（%2）</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>无法把节假日保存到 %1：%2。</translation>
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
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>未导入 %1 中的节假日：%2。</translation>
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
        <translation>来自 %1 的新节假日：%2，其中 %3 个每年重复。</translation>
    </message>
    <message>
        <source>Day(s)</source>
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
        <translation>日期差（含结束日期）</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>日期差</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>未载入 %1 中的节假日：%2。更改节假日时会把该文件保留为 %3。</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>跳过的日子 + 节假日</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>跳过的日子</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>无法把日期保存到 %1：%2。</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>未载入 %1 中的日期：%2。</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>日期不在 1752 至 9999 之间。</translation>
    </message>
    <message>
        <source>Calculating...</source>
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
第几天：%9 %10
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
        <translation>« 往前(&amp;G)</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>往后(&amp;R) »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>今天(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>第一个日历(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>第二个日历(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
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
        <translation>工作日(&amp;Y)</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>全部(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>自动计算</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>交叉操作</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>天数：</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>第几天：</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>周数：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>月数：</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>年数：</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>第一个日历</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>第二个日历</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>计入</translation>
    </message>
    <message>
        <source>Date Navigation</source>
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
        <translation>把第一个复制到第二个</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>把第二个复制到第一个</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>往后</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>时间单位</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>选择日历</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>转到编辑框</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>节假日(&amp;H)...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>包含结束日期</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Readme</source>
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
        <source>cannot write it: %1</source>
        <translation>无法写入：%1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>文件夹为只读，且文件太大，无法安全地原地重写</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>空间不足：%1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>无法写入，也无法恢复原来的内容：%1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>无法在旁边创建文件：%1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>无法替换：%1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>无法可靠地保存：%1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>无法跟随其链接：%1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件为只读</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>无法访问其文件夹：%1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>文件夹为只读</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>无法把不可读的文件保留为 %1</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>第 %1 行：一行超过 %2 字节</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>第 1 行：不是 iCalendar 文件（不以 BEGIN:VCALENDAR 开头）</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>第 %1 行：组件嵌套深于 %2 层</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>第 %1 行：%2 没有结束任何内容</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>第 %1 行：%2 没有结束 BEGIN:%3</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>第 1 行：文件为空</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>第 %1 行：BEGIN:%2 从未结束</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>第 1 行：不是 iCalendar 文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>超过 %1 MiB</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>第一个日期被标记为无效</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>第一个日期不是数字</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>第一个日期不在 1752 至 9999 之间</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>第二个日期被标记为无效</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>第二个日期不是数字</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>第二个日期不在 1752 至 9999 之间</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>用法： velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>不带命令时，velmora 打开它的窗口。带命令时，它输出窗口将显示的内容，然后退出。

  velmora diff FROM TO
      两个日期相隔多远：以天计，以周和天计，以月和天计，以年、月和天计，以及各自是
      一年中的第几天。使用 --include-end 时，算到较晚日期（含），如同它晚一天。使用
      --json 时输出一个对象：days、weeks、months、years 和 dayOfYear。
  velmora step DATE STEP
      DATE 之后 STEP 的日期，STEP 为负数时为之前的日期，与两个日期都是 DATE 时
      “往后”和“往前”给出的相同。STEP 是天数（d，默认）、周数（w）、月数（m）或年数
      （y），也可以组合：+1y2m3d 依次按年、月、天移动。使用 --json 时输出一个对象：date。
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
        <translation>日期范围为 1752-01-01 至 9999-12-31，写作 2026-12-16、20261216 或 2026/12/16，也可以
是 today、yesterday 或 tomorrow。-i FORMAT 读取其他写法的日期：%d 为日，%m 为月，
%b 为月份的英文名称，%Y 为年，例如 -i %Y年%m月%d日；可以多次给出。DAYS 是以逗号
分隔的星期列表，这些星期不计入天数，也在按天移动时跳过；用英文名称或其前三个字母，
不区分大小写：sat,sun 或 Monday；--skip 可以多次给出。FILE 是 iCalendar 文件（.ics），
其中的节假日与跳过的星期一样不计入。选项可放在命令及其参数之前或之后。
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>退出状态：0 完成，1 日期超出 1752 至 9999，2 命令行格式错误。
</translation>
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
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>日期 - 从标准输入读取日期，每行一个，diff - - 时每行两个（以制表符、逗号或空格分隔），
并为每行输出一行：diff 输出两个日期和十个结果，以制表符分隔；step 输出日期；使用
--json 时每行一个对象。错误的行会在错误输出中指出并留下一个空行；退出状态取所有行中
最坏的一个。
</translation>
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
        <source>holiday files cannot be read here: %1</source>
        <translation>此处无法读取节假日文件：%1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora 版本 %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>关于 Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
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
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>%1 中的部分事件已跳过。更改节假日时，该文件将保留为 %2。</translation>
    </message>
</context>
</TS>
