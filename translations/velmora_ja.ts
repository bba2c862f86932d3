<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Velmora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit Application Website</source>
        <translation>アプリケーションのWebサイト</translation>
    </message>
    <message>
        <source>Visit Donation Website</source>
        <translation>寄付のWebサイト</translation>
    </message>
    <message>
        <source>Send E-Mail</source>
        <translation>メールを送る</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>デスクトップは %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>The read-me %1 was not found.</source>
        <translation>readme ファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>by Velmora&apos;s authors</source>
        <translation>Velmora の作者たち</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>%1: no display to show the window on; run it in a desktop session, or without a window as %1 -platform offscreen; the calculations run without one as commands: velmora --help</source>
        <translation>%1: ウィンドウを表示する画面がありません。デスクトップ セッションで実行するか、ウィンドウなしで %1 -platform offscreen として実行してください。計算はウィンドウなしでコマンドとして実行できます: velmora --help</translation>
    </message>
    <message>
        <source>not a date (YYYY-MM-DD): %1</source>
        <translation>日付ではありません (YYYY-MM-DD): %1</translation>
    </message>
    <message>
        <source>no such day: %1</source>
        <translation>その日はありません: %1</translation>
    </message>
    <message>
        <source>not a weekday: %1</source>
        <translation>曜日ではありません: %1</translation>
    </message>
    <message>
        <source>missing arguments to %1</source>
        <translation>%1 の引数が足りません</translation>
    </message>
    <message>
        <source>one argument too many: %1</source>
        <translation>引数が 1 つ多すぎます: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>不明なコマンド: %1</translation>
    </message>
    <message>
        <source>1st date</source>
        <translation>1 番目の日付</translation>
    </message>
    <message>
        <source>2nd date</source>
        <translation>2 番目の日付</translation>
    </message>
    <message>
        <source>1st date calendar</source>
        <translation>1 番目の日付のカレンダー</translation>
    </message>
    <message>
        <source>2nd date calendar</source>
        <translation>2 番目の日付のカレンダー</translation>
    </message>
    <message>
        <source>Copy the 1st date to the 2nd</source>
        <translation>1 番目の日付を 2 番目にコピー</translation>
    </message>
    <message>
        <source>Swap the dates</source>
        <translation>日付を入れ替え</translation>
    </message>
    <message>
        <source>Copy the 2nd date to the 1st</source>
        <translation>2 番目の日付を 1 番目にコピー</translation>
    </message>
    <message>
        <source>Interval</source>
        <extracomment>Name a screen reader says for the box with the number of units Ago and Later move by</extracomment>
        <translation>間隔</translation>
    </message>
    <message>
        <source>In Days, Day</source>
        <extracomment>Name a screen reader says for a result box: its row, then its column</extracomment>
        <translation>日数、日</translation>
    </message>
    <message>
        <source>In Weeks, Week</source>
        <translation>週数、週</translation>
    </message>
    <message>
        <source>In Weeks, Day</source>
        <translation>週数、日</translation>
    </message>
    <message>
        <source>In Months, Month</source>
        <translation>月数、月</translation>
    </message>
    <message>
        <source>In Months, Day</source>
        <translation>月数、日</translation>
    </message>
    <message>
        <source>In Years, Year</source>
        <translation>年数、年</translation>
    </message>
    <message>
        <source>In Years, Month</source>
        <translation>年数、月</translation>
    </message>
    <message>
        <source>In Years, Day</source>
        <translation>年数、日</translation>
    </message>
    <message>
        <source>Calculation progress</source>
        <translation>計算の進行状況</translation>
    </message>
    <message>
        <source>Day of the year of the 1st date</source>
        <translation>1 番目の日付の年間通算日</translation>
    </message>
    <message>
        <source>Day of the year of the 2nd date</source>
        <translation>2 番目の日付の年間通算日</translation>
    </message>
    <message>
        <source>&amp;Holidays:</source>
        <translation>休日(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Leave holidays out of the day counts</source>
        <extracomment>Check box: the days of this list are left out of the counts, as the skipped weekdays are</extracomment>
        <translation>休日を日数の計算から除く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>休日</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <extracomment>Date format (QDate::toString codes: MMMM the month&apos;s name, d the day; quote words: &apos;de&apos;) of a holiday on the same day every year</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <extracomment>A holiday on the same day or days every year: %1 is its month and day (&quot;MMMM d&quot;), or its span of days (&quot;December 24–26&quot;)</extracomment>
        <translation>毎年: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <extracomment>A yearly rule the list cannot say in short: %1 is its first day or days</extracomment>
        <translation>%1 から毎年</translation>
    </message>
    <message>
        <source>Passed over, more than 31 days a year: %1 (%2)</source>
        <translation>スキップ、年に 31 日を超える: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in another calendar than the Gregorian: %1 (%2)</source>
        <translation>スキップ、グレゴリオ暦以外の暦: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, naming a weekday 0 of a month or year: %1 (%2)</source>
        <translation>スキップ、月または年の第 0 曜日を指定: %1 (%2)</translation>
    </message>
    <message>
        <source>event %1</source>
        <extracomment>An event of a calendar file without a name: %1 is its number in the file</extracomment>
        <translation>予定 %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <extracomment>An event of a calendar file: %1 is its number in the file, %2 its name</extracomment>
        <translation>予定 %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 はすでに休日です。</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>休日のインポート</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar ファイル (*.ics);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>%1 に新しい休日はありません。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>%1 からの新しい休日: %2。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <extracomment>%1 is the file, %2 how many holidays are new, %3 how many of those come back every year</extracomment>
        <translation>%1 からの新しい休日: %2、うち %3 は毎年。</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>The unit of the interval, over the interval box; also an item of the Time Interval menu</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>週</translation>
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
        <translation>日付の差 (終了日を含む)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <extracomment>Group title over the results: the difference between the two dates</extracomment>
        <translation>日付の差</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <extracomment>Group title over the weekday boxes: the days ticked are left out of the counts</extracomment>
        <translation>除く日</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <extracomment>Shown in place of the results while a long count runs</extracomment>
        <translation>計算中...</translation>
    </message>
    <message>
        <source>In Days: %1
In Weeks: %2 %3
In Months: %4 %5
In Years: %6 %7 %8
Day of Year: %9 %10
</source>
        <translation>日数: %1
週数: %2 %3
月数: %4 %5
年数: %6 %7 %8
年間通算日: %9 %10
</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Day(s)</source>
        <extracomment>Unit of the interval by which Ago and Later step a date (radio button)</extracomment>
        <translation>日(&amp;D)</translation>
    </message>
    <message>
        <source>Wee&amp;k(s)</source>
        <translation>週(&amp;K)</translation>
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
        <translation>« 前へ(&amp;G)</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <extracomment>Button: moves the chosen date forward (later) by the interval</extracomment>
        <translation>後へ(&amp;R) »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <extracomment>Button: sets the chosen date to today</extracomment>
        <translation>今日(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <extracomment>Ago, Later and Today act on the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1 番目(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <extracomment>Ago, Later and Today act on the second (right) calendar</extracomment>
        <translation>2 番目(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
        <extracomment>Ago, Later and Today act on both calendars</extracomment>
        <translation>両方(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>月曜日(&amp;M)</translation>
    </message>
    <message>
        <source>Tue&amp;sday</source>
        <translation>火曜日(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>水曜日(&amp;W)</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>木曜日(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>金曜日(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>土曜日(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>日曜日(&amp;U)</translation>
    </message>
    <message>
        <source>Weekda&amp;ys</source>
        <extracomment>Preset button: ticks Saturday and Sunday, so that Monday to Friday are counted</extracomment>
        <translation>平日(&amp;Y)</translation>
    </message>
    <message>
        <source>Weekend</source>
        <extracomment>Preset button: ticks Monday to Friday, so that only the weekend is counted</extracomment>
        <translation>週末</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <extracomment>Preset button: ticks no day, so that every day is counted</extracomment>
        <translation>すべて(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <extracomment>Check box: the results are counted again at every change of a date</extracomment>
        <translation>自動計算</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <extracomment>Check box: the date that Ago or Later gives lands in the other calendar; say what it does</extracomment>
        <translation>結果をもう一方のカレンダーへ</translation>
    </message>
    <message>
        <source>In Days:</source>
        <extracomment>Row of results: the difference in days</extracomment>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <extracomment>Label: the number of the date&apos;s day in its year (1 to 366) follows</extracomment>
        <translation>通算日:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>週数:</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>Column heading over a result: the days (left over after whole weeks, months or years)</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Column heading over a result: whole weeks</extracomment>
        <translation>週</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>月数:</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading over a result: whole months</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>年数:</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column heading over a result: whole years</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <extracomment>Group title of the first (left) calendar; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1 番目のカレンダー</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2 番目のカレンダー</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Group title over the presets Weekdays, Weekend and All: which days are counted</extracomment>
        <translation>含める</translation>
    </message>
    <message>
        <source>Date Navigation</source>
        <extracomment>Group title over what moves a date: Ago, Later, Today, the interval and its unit</extracomment>
        <translation>日付の移動</translation>
    </message>
    <message>
        <source>Save Dates</source>
        <translation>日付を保存</translation>
    </message>
    <message>
        <source>Load Dates</source>
        <translation>日付を読み込む</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Both Calendars</source>
        <translation>両方のカレンダー</translation>
    </message>
    <message>
        <source>Copy 1th to 2nd</source>
        <extracomment>Menu item: copies the first date onto the second; the English reads &quot;1th&quot;, say &quot;1st&quot;</extracomment>
        <translation>1 番目を 2 番目にコピー</translation>
    </message>
    <message>
        <source>Substitute</source>
        <extracomment>Menu item: swaps the two dates</extracomment>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>2 番目を 1 番目にコピー</translation>
    </message>
    <message>
        <source>Ago</source>
        <extracomment>Menu item: moves the chosen date back (earlier) by the interval</extracomment>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Menu item: moves the chosen date forward (later) by the interval</extracomment>
        <translation>後へ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <extracomment>Menu: the unit of the interval (days, weeks, months, years)</extracomment>
        <translation>時間の単位</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <extracomment>Menu: which calendar Ago, Later and Today act on</extracomment>
        <translation>カレンダーの選択</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <extracomment>Menu item: moves the keyboard focus to the box of the interval</extracomment>
        <translation>編集ボックスへ移動</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>休日(&amp;H)...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <extracomment>Menu item, ticked or not: every result counts through the later date</extracomment>
        <translation>終了日を含める</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <extracomment>Menu item: copies the results as text to the clipboard</extracomment>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>Menu item: opens the read-me document</extracomment>
        <translation>Readme</translation>
    </message>
    <message>
        <source>Visit Application Site</source>
        <translation>アプリケーションのサイトを開く</translation>
    </message>
    <message>
        <source>Make a Donation</source>
        <translation>寄付する</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora について</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;About Orvendal...</source>
        <translation>Orvendal について(&amp;A)...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>An attempt was made to access an unnamed file past its end.</source>
        <translation>名前のないファイルの終わりを越えて読み取ろうとしました。</translation>
    </message>
    <message>
        <source>not a step (N with d, w, m or y, such as +1y2m3d): %1</source>
        <translation>ステップではありません (N に d、w、m、y。例: +1y2m3d): %1</translation>
    </message>
    <message>
        <source>not a date format: %1</source>
        <translation>日付の書式ではありません: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>%1: cannot start the window program %2: %3</source>
        <translation>%1: ウィンドウのプログラム %2 を起動できません: %3</translation>
    </message>
    <message>
        <source>missing value after %1</source>
        <translation>%1 の後に値がありません</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Velmora バージョン %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <extracomment>Title of the About box: %1 is the version number</extracomment>
        <translation>Velmora %1 について</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <extracomment>Window title: %1 is the version number</extracomment>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>first Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1月曜日</translation>
    </message>
    <message>
        <source>first Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1火曜日</translation>
    </message>
    <message>
        <source>first Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1水曜日</translation>
    </message>
    <message>
        <source>first Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1木曜日</translation>
    </message>
    <message>
        <source>first Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1金曜日</translation>
    </message>
    <message>
        <source>first Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1土曜日</translation>
    </message>
    <message>
        <source>first Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第1日曜日</translation>
    </message>
    <message>
        <source>second Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2月曜日</translation>
    </message>
    <message>
        <source>second Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2火曜日</translation>
    </message>
    <message>
        <source>second Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2水曜日</translation>
    </message>
    <message>
        <source>second Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2木曜日</translation>
    </message>
    <message>
        <source>second Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2金曜日</translation>
    </message>
    <message>
        <source>second Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2土曜日</translation>
    </message>
    <message>
        <source>second Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第2日曜日</translation>
    </message>
    <message>
        <source>third Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3月曜日</translation>
    </message>
    <message>
        <source>third Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3火曜日</translation>
    </message>
    <message>
        <source>third Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3水曜日</translation>
    </message>
    <message>
        <source>third Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3木曜日</translation>
    </message>
    <message>
        <source>third Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3金曜日</translation>
    </message>
    <message>
        <source>third Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3土曜日</translation>
    </message>
    <message>
        <source>third Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第3日曜日</translation>
    </message>
    <message>
        <source>fourth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4月曜日</translation>
    </message>
    <message>
        <source>fourth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4火曜日</translation>
    </message>
    <message>
        <source>fourth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4水曜日</translation>
    </message>
    <message>
        <source>fourth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4木曜日</translation>
    </message>
    <message>
        <source>fourth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4金曜日</translation>
    </message>
    <message>
        <source>fourth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4土曜日</translation>
    </message>
    <message>
        <source>fourth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第4日曜日</translation>
    </message>
    <message>
        <source>fifth Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5月曜日</translation>
    </message>
    <message>
        <source>fifth Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5火曜日</translation>
    </message>
    <message>
        <source>fifth Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5水曜日</translation>
    </message>
    <message>
        <source>fifth Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5木曜日</translation>
    </message>
    <message>
        <source>fifth Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5金曜日</translation>
    </message>
    <message>
        <source>fifth Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5土曜日</translation>
    </message>
    <message>
        <source>fifth Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>第5日曜日</translation>
    </message>
    <message>
        <source>last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終月曜日</translation>
    </message>
    <message>
        <source>last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終火曜日</translation>
    </message>
    <message>
        <source>last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終水曜日</translation>
    </message>
    <message>
        <source>last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終木曜日</translation>
    </message>
    <message>
        <source>last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終金曜日</translation>
    </message>
    <message>
        <source>last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終土曜日</translation>
    </message>
    <message>
        <source>last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最終日曜日</translation>
    </message>
    <message>
        <source>second to last Monday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の月曜日</translation>
    </message>
    <message>
        <source>second to last Tuesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の火曜日</translation>
    </message>
    <message>
        <source>second to last Wednesday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の水曜日</translation>
    </message>
    <message>
        <source>second to last Thursday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の木曜日</translation>
    </message>
    <message>
        <source>second to last Friday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の金曜日</translation>
    </message>
    <message>
        <source>second to last Saturday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の土曜日</translation>
    </message>
    <message>
        <source>second to last Sunday</source>
        <extracomment>%1 of &quot;every year: %1 of May&quot;; the place agrees with the weekday&apos;s gender</extracomment>
        <translation>最後から2番目の日曜日</translation>
    </message>
    <message>
        <source>MMMM &apos;1&apos;</source>
        <extracomment>Date format of a holiday on the first day of a month every year, the day written as quoted text: the month&apos;s name and &apos;1&apos; (1er mai, 1º de maio)</extracomment>
        <translation>M月&apos;1日&apos;</translation>
    </message>
    <message>
        <source>every year: %1 of January</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 1月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of February</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 2月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of March</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 3月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of April</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 4月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of May</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 5月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of June</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 6月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of July</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 7月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of August</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 8月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of September</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 9月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of October</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 10月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of November</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 11月の%1</translation>
    </message>
    <message>
        <source>every year: %1 of December</source>
        <extracomment>A holiday&apos;s yearly rule: %1 is a weekday by its place in the month (&quot;fourth Thursday&quot;)</extracomment>
        <translation>毎年: 12月の%1</translation>
    </message>
    <message>
        <source>+ holidays</source>
        <extracomment>Under the weekday boxes of Skip Day(s), while the holidays are left out of the counts too</extracomment>
        <translation>+ 休日</translation>
    </message>
    <message>
        <source>The holidays could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>休日を保存できませんでした。%1</translation>
    </message>
    <message>
        <source>The holidays were not imported. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>休日をインポートできませんでした。%1</translation>
    </message>
    <message>
        <source>The holidays were not loaded. %1 A change to the holidays keeps that file as %2.</source>
        <extracomment>%1 is a sentence that says why, naming the file; %2 the name the file is kept under</extracomment>
        <translation>休日を読み込めませんでした。%1休日を変更すると、そのファイルは %2 として保存されます。</translation>
    </message>
    <message>
        <source>The dates could not be saved. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>日付を保存できませんでした。%1</translation>
    </message>
    <message>
        <source>The dates were not loaded. %1</source>
        <extracomment>%1 is a sentence that says why, naming the file</extracomment>
        <translation>日付を読み込めませんでした。%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>A file that cannot be opened or read: %1 is its name</extracomment>
        <translation>%1 を読み取れません。</translation>
    </message>
    <message>
        <source>The links to %1 cannot be followed: %2.</source>
        <translation>%1 へのリンクをたどれません: %2。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be reached: %2.</source>
        <translation>%1 のフォルダーにアクセスできません: %2。</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only.</source>
        <translation>%1 のフォルダーは読み取り専用です。</translation>
    </message>
    <message>
        <source>The folder of %1 is read-only, and the file is too large to be rewritten where it is without risk.</source>
        <translation>%1 のフォルダーは読み取り専用で、ファイルはその場で安全に書き直すには大きすぎます。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 を読み取れません: %2。</translation>
    </message>
    <message>
        <source>There is no room for %1: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason</extracomment>
        <translation>%1 を保存する空き領域がありません: %2。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>%1 cannot be written, nor can its old contents be put back: %2.</source>
        <translation>%1 に書き込めず、元の内容にも戻せません: %2。</translation>
    </message>
    <message>
        <source>No file can be created beside %1: %2.</source>
        <translation>%1 の隣にファイルを作成できません: %2。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>%1 を置き換えられません: %2。</translation>
    </message>
    <message>
        <source>%1 cannot be made to last: %2.</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason: its contents could not be written through to the disk</extracomment>
        <translation>%1 を確実に保存できません: %2。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is marked as not valid.</source>
        <translation>%1 の 1 番目の日付は無効と記されています。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not a number.</source>
        <translation>%1 の 1 番目の日付は数値ではありません。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is marked as not valid.</source>
        <translation>%1 の 2 番目の日付は無効と記されています。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not a number.</source>
        <translation>%1 の 2 番目の日付は数値ではありません。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 は %2 MiB を超えています。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 は空です。</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: it does not start with BEGIN:VCALENDAR.</source>
        <translation>%1 は iCalendar ファイルではありません。BEGIN:VCALENDAR で始まっていません。</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file.</source>
        <translation>%1 は iCalendar ファイルではありません。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is longer than %3 bytes.</source>
        <translation>%1 の %2 行目が %3 バイトを超えています。</translation>
    </message>
    <message>
        <source>Line %2 of %1 nests components deeper than %3.</source>
        <translation>%1 の %2 行目で、コンポーネントが %3 より深く入れ子になっています。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which ends nothing.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT)</extracomment>
        <translation>%1 の %2 行目の %3 は何も終了していません。</translation>
    </message>
    <message>
        <source>Line %2 of %1 is %3, which does not end BEGIN:%4.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 the line (END:VEVENT), %4 what is open there (VCALENDAR)</extracomment>
        <translation>%1 の %2 行目の %3 は BEGIN:%4 を終了していません。</translation>
    </message>
    <message>
        <source>BEGIN:%3 in line %2 of %1 is never ended.</source>
        <extracomment>%1 is a calendar file, %2 a line number, %3 what is begun there (VEVENT)</extracomment>
        <translation>%1 の %2 行目の BEGIN:%3 が終了していません。</translation>
    </message>
    <message>
        <source>The unreadable %1 could not be kept as %2.</source>
        <extracomment>%1 is the holiday file that could not be read, %2 the name it was to be kept under</extracomment>
        <translation>読み取れない %1 を %2 として保存できませんでした。</translation>
    </message>
    <message>
        <source>The labels of diff&apos;s results are in the user&apos;s language; the lines of a date -
and --json are the same in every language: scripts should read those.
</source>
        <translation>diff の結果のラベルはユーザーの言語で表示されます。日付 - の行と --json は
どの言語でも同じです: スクリプトはこちらを読んでください。
</translation>
    </message>
    <message>
        <source>the holiday module %1 cannot be used: %2</source>
        <translation>祝日モジュール %1 を使用できません: %2</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: it names no interface version</source>
        <translation>velmora の別のバージョン用に作られています: インターフェースのバージョンを示していません</translation>
    </message>
    <message>
        <source>it is made for another version of velmora: its interface is %1, not %2</source>
        <translation>velmora の別のバージョン用に作られています: インターフェースは %1 で、%2 ではありません</translation>
    </message>
    <message>
        <source>it ran out of memory</source>
        <translation>メモリが不足しました</translation>
    </message>
    <message>
        <source>it cannot be started: %1</source>
        <translation>起動できません: %1</translation>
    </message>
    <message>
        <source>it crashed (%1)</source>
        <translation>クラッシュしました (%1)</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>応答せずに終了しました</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始日(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>終了日(&amp;T):</translation>
    </message>
    <message>
        <source>Every &amp;year</source>
        <translation>毎年(&amp;Y)</translation>
    </message>
    <message>
        <source>on several days from %1 to %2</source>
        <extracomment>A holiday on days that follow no rule the list can say: %1 its first day, %2 its last</extracomment>
        <translation>%1 から %2 までの複数の日</translation>
    </message>
    <message>
        <source>A holiday needs a name: type it in the Name box.</source>
        <translation>祝日には名前が必要です。「名前」欄に入力してください。</translation>
    </message>
    <message>
        <source>These days are holidays already.</source>
        <translation>これらの日はすでに祝日です。</translation>
    </message>
    <message>
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>%1 の一部の予定はスキップされました。祝日を変更すると、そのファイルは %2 として保存されます。</translation>
    </message>
    <message>
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
        <extracomment>A holiday file&apos;s import report: %1 is how many events, %2 the first few of them</extracomment>
        <translation>スキップ、終わりなく毎年より頻繁に繰り返す: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, repeating within a day: %1 (%2)</source>
        <translation>スキップ、1 日のうちに繰り返す: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, cancelled: %1 (%2)</source>
        <translation>スキップ、キャンセル済み: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, in a time zone not known here: %1 (%2)</source>
        <translation>スキップ、ここでは不明なタイムゾーン: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, without a start date (DTSTART): %1 (%2)</source>
        <translation>スキップ、開始日 (DTSTART) がない: %1 (%2)</translation>
    </message>
    <message>
        <source>Passed over, with a property that cannot be read: %1 (%2)</source>
        <translation>スキップ、読み取れないプロパティがある: %1 (%2)</translation>
    </message>
    <message>
        <source>Public holiday data: date-holidays (CC-BY-SA-4.0), with Unicode CLDR and iso-codes.</source>
        <extracomment>The About box&apos;s credit for the public holidays the program comes with: keep the names of the data sets and the licence as they are</extracomment>
        <translation>祝日データ: date-holidays (CC-BY-SA-4.0)、Unicode CLDR と iso-codes を使用。</translation>
    </message>
    <message>
        <source>&amp;Public holidays of:</source>
        <extracomment>Label of a text field that searches the list of countries and regions under it: the public holidays of the place chosen there count as holidays</extracomment>
        <translation>祝日(&amp;P):</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <extracomment>What a screen reader says for the list of countries and regions to choose from</extracomment>
        <translation>国と地域</translation>
    </message>
    <message>
        <source>The public holidays of %1 could not be read: the program&apos;s data is missing or damaged.</source>
        <extracomment>%1 is the name of a country or region</extracomment>
        <translation>%1 の祝日を読み込めませんでした。プログラムのデータがないか、壊れています。</translation>
    </message>
    <message>
        <source>%1 – public holidays known %2–%3 only</source>
        <extracomment>Group title over the results while they reach past the years whose public holidays are known, so that those years count without them: %1 is the title (&quot;Date Difference&quot;), %2 and %3 the first and last year known</extracomment>
        <translation>%1 – 祝日は %2～%3 年のみ</translation>
    </message>
    <message>
        <source>no command: diff, step or holidays</source>
        <translation>コマンドがありません: diff、step、holidays</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1 is an option (--include-end), %2 a command (step)</extracomment>
        <translation>%1 は %2 と一緒に使えません</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only; the days outside those years are counted without them</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: 祝日は %2 年から %3 年までしかわかりません。その範囲外の日は祝日なしで数えます</translation>
    </message>
    <message>
        <source>not a year: %1</source>
        <translation>年ではありません: %1</translation>
    </message>
    <message>
        <source>%1: the public holidays are known for %2 to %3 only</source>
        <extracomment>%1 is a place&apos;s code (DE-BY), %2 and %3 the first and the last year of its data</extracomment>
        <translation>%1: 祝日は %2 年から %3 年までしかわかりません</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>書き込みエラー: %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>標準入力: %1</translation>
    </message>
    <message>
        <source>ambiguous option: %1 (%2)</source>
        <extracomment>%1 is an option as given (--hol), %2 the options it may stand for (--holidays, --holidays-of)</extracomment>
        <translation>あいまいなオプション: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>unknown option: %1 (did you mean %2?)</source>
        <extracomment>%1 is an option as given (-json), %2 the option meant (--json)</extracomment>
        <translation>不明なオプション: %1 (%2 のことですか?)</translation>
    </message>
    <message>
        <source>Leave the holidays of an iCalendar file (.ics) out as the skipped weekdays
are; the events it cannot follow are named on the error output, a line for
each kind. May be given more than once.</source>
        <translation>iCalendar ファイル (.ics) の祝日を、除く曜日と同じように除きます。
たどれないイベントは種類ごとに 1 行でエラー出力に示されます。複数回
指定できます。</translation>
    </message>
    <message>
        <source>Leave the public holidays of a country, state or region out as the skipped
weekdays are: DE, de-BY, US-CA (velmora holidays --list names them all). A
count that reaches past the years they are known for says so on the error
output. May be given more than once.</source>
        <translation>国、州、地域の祝日を、除く曜日と同じように除きます: DE、de-BY、US-CA
(velmora holidays --list ですべて表示されます)。祝日がわかっている年を
越えて数える場合は、エラー出力でそう伝えます。複数回指定できます。</translation>
    </message>
    <message>
        <source>Count through the later date, as if it were a day later.</source>
        <translation>遅い方の日付を含めて、1 日後であるかのように数えます。</translation>
    </message>
    <message>
        <source>Print a JSON object a line instead, with the fields of the tab-separated
lines: from, to, days, weeks, months, years and dayOfYear for diff; date
for step; date and name for a place&apos;s holidays; code and name for the
places.</source>
        <translation>代わりに 1 行に 1 つの JSON オブジェクトを出力します。フィールドはタブ
区切りの行と同じです: diff は from、to、days、weeks、months、years、
dayOfYear、step は date、場所の祝日は date と name、場所は code と name。</translation>
    </message>
    <message>
        <source>Read dates written otherwise too: %d the day, %m the month, %b its English
name, %Y the year, such as -i %d.%m.%Y. May be given more than once.</source>
        <translation>別の書き方の日付も読みます: %d は日、%m は月、%b はその英語名、%Y は
年。例: -i %d.%m.%Y。複数回指定できます。</translation>
    </message>
    <message>
        <source>List the places whose public holidays are known.</source>
        <translation>祝日がわかっている場所を一覧表示します。</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>このヘルプを出力します。</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>バージョンを出力します。</translation>
    </message>
    <message>
        <source>unknown place: %1 (velmora holidays --list names them all)</source>
        <translation>不明な場所: %1 (velmora holidays --list ですべて表示されます)</translation>
    </message>
    <message>
        <source>unknown place: %1 (the nearest: %2)</source>
        <extracomment>%1 is a place&apos;s code as given, %2 the codes nearest to it (DE-BB, DE-BE)</extracomment>
        <translation>不明な場所: %1 (近いもの: %2)</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged at line %2</source>
        <extracomment>%1 is a file of the public holiday data installed with the program, %2 a line</extracomment>
        <translation>祝日データ %1 は %2 行目が壊れています</translation>
    </message>
    <message>
        <source>the public holiday data %1 is damaged</source>
        <translation>祝日データ %1 は壊れています</translation>
    </message>
    <message>
        <source>The date is not within %1 and %2.</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>日付が %1 から %2 の範囲にありません。</translation>
    </message>
    <message>
        <source>The 1st date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>%1 の 1 番目の日付が %2 から %3 の範囲にありません。</translation>
    </message>
    <message>
        <source>The 2nd date in %1 is not within %2 and %3.</source>
        <extracomment>%1 is a file, %2 the first year the program works in, %3 the last</extracomment>
        <translation>%1 の 2 番目の日付が %2 から %3 の範囲にありません。</translation>
    </message>
    <message>
        <source>Passed over, outside %3 to %4: %1 (%2)</source>
        <extracomment>%3 is the first year the program works in, %4 the last</extracomment>
        <translation>スキップ、%3 から %4 の範囲外: %1 (%2)</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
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
        <translation>コマンドなしでは velmora はウィンドウを開きます。コマンドを付けると、ウィンドウが
表示する内容を出力して終了します。

  velmora diff FROM TO
      2 つの日付の間隔: 日数、週と日、月と日、年と月と日、およびそれぞれの年間通算日。
  velmora step DATE STEP
      DATE の STEP 後の日付。STEP が負なら前の日付。両方の日付が DATE のときに
      「後へ」と「前へ」が出す日付と同じです。STEP は日数 (d、既定)、週 (w)、月 (m)、
      年 (y) の数、または複数の組み合わせです: +1y2m3d は年、月、日の順に移動します。
  velmora holidays PLACE [YEAR]
      国、州、地域の YEAR 年 (省略時は今年) の祝日: それぞれの日付と名前。名前は
      わかる場合はユーザーの言語で示します。PLACE は DE、de-BY、US-CA などのコード。
  velmora holidays --list
      祝日がわかっている場所: それぞれのコードと名前。
</translation>
    </message>
    <message>
        <source>Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or
2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may
stand before or after the command and its arguments; -- ends them.
</source>
        <extracomment>%1 is the first year the program works in, %2 the last</extracomment>
        <translation>日付は %1-01-01 から %2-12-31 まで。2026-12-16、20261216、2026/12/16、または
today、yesterday、tomorrow と書きます。-i で他の書式も読めます。オプションは
コマンドとその引数の前にも後にも置けます。-- でオプションを終えます。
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
        <translation>日付 - は標準入力から 1 行に 1 つ (diff - - では 2 つ。タブ、コンマ、空白で区切る)
日付を読み、各行に 1 行を出力します: diff は 2 つの日付と 10 個の結果をタブ区切りで、
step は日付を、--json では 1 行に 1 つのオブジェクトを出力します。空の行には空の行を
出力します。不正な行や %1 バイトを超える行はエラー出力で示され、空の行が残ります。
終了ステータスは全行のうち最も悪いものです。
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
        <translation>終了ステータス: 0 完了、1 %1 から %2 の範囲外の日付、2 不正なコマンドライン、
3 velmora 自身のファイルを使用できない (祝日モジュール、祝日データ)、4 使用できない
入力 (日付でない、存在しない日、不明な場所、読めない祝日ファイル)、5 標準入力を
読めない、または出力を書けない。
</translation>
    </message>
    <message>
        <source>Leave these weekdays out of the day counts and of stepping by days: a
comma list of their English names or first three letters, in any case
(sat,sun or Monday), or weekend: the rest days of the places of
--holidays-of, else Saturday and Sunday. May be given more than once.</source>
        <translation>これらの曜日を日数の計算と日単位の移動から除きます: 英語の曜日名または
その最初の 3 文字をコンマで区切ったリスト (大文字小文字を問わず、sat,sun
や Monday)、または weekend: --holidays-of の場所の休日、指定がなければ
土曜と日曜。複数回指定できます。</translation>
    </message>
    <message>
        <source>%1: the window cannot be shown on the platform %2; those at hand: %3</source>
        <extracomment>%1 is the program, %2 the platform asked for (-platform), %3 those Qt has (xcb, offscreen)</extracomment>
        <translation>%1: プラットフォーム %2 ではウィンドウを表示できません。利用できるもの: %3</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The first row of the list of places: no public holidays count</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>The choices could not be kept for the next start: %1 cannot be written.</source>
        <extracomment>%1 is the name of the file that keeps the choices (velmora.conf)</extracomment>
        <translation>次回の起動のために設定を保存できませんでした: %1 に書き込めません。</translation>
    </message>
</context>
</TS>
