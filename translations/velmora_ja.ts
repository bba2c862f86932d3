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
        <source>%1: cannot use the folder %2 for the saved dates; they stay in %3</source>
        <translation>%1: フォルダー %2 を保存した日付に使えません。日付は %3 に残ります</translation>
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
        <source>no command: diff or step</source>
        <translation>コマンドがありません: diff または step</translation>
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
        <translation>間隔</translation>
    </message>
    <message>
        <source>In Days, Day</source>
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
        <translation>祝日(&amp;H):</translation>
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
        <translation>祝日を日数の計算から除く(&amp;L)</translation>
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
        <translation>祝日</translation>
    </message>
    <message>
        <source>every year: first %1 of %2</source>
        <translation>毎年: %2の第1%1</translation>
    </message>
    <message>
        <source>every year: second %1 of %2</source>
        <translation>毎年: %2の第2%1</translation>
    </message>
    <message>
        <source>every year: third %1 of %2</source>
        <translation>毎年: %2の第3%1</translation>
    </message>
    <message>
        <source>every year: fourth %1 of %2</source>
        <translation>毎年: %2の第4%1</translation>
    </message>
    <message>
        <source>every year: fifth %1 of %2</source>
        <translation>毎年: %2の第5%1</translation>
    </message>
    <message>
        <source>every year: last %1 of %2</source>
        <translation>毎年: %2の最終%1</translation>
    </message>
    <message>
        <source>every year: second to last %1 of %2</source>
        <translation>毎年: %2の最後から2番目の%1</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>every year: %1</source>
        <translation>毎年: %1</translation>
    </message>
    <message>
        <source>every year from %1</source>
        <translation>%1 から毎年</translation>
    </message>
    <message>
        <source>Passed over, outside 1752 to 9999: %1 (%2)</source>
        <translation>スキップ、1752 から 9999 の範囲外: %1 (%2)</translation>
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
        <translation>予定 %1</translation>
    </message>
    <message>
        <source>event %1 (%2)</source>
        <translation>予定 %1 (%2)</translation>
    </message>
    <message>
        <source>The holidays could not be saved to %1: %2.</source>
        <translation>祝日を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 is a holiday already.</source>
        <translation>%1 はすでに祝日です。</translation>
    </message>
    <message>
        <source>Import Holidays</source>
        <translation>祝日のインポート</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar ファイル (*.ics);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The holidays in %1 were not imported: %2.</source>
        <translation>%1 の祝日はインポートされませんでした: %2。</translation>
    </message>
    <message>
        <source>No new holidays in %1.</source>
        <translation>%1 に新しい祝日はありません。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2.</source>
        <translation>%1 からの新しい祝日: %2。</translation>
    </message>
    <message>
        <source>New holidays from %1: %2, %3 of them every year.</source>
        <translation>%1 からの新しい祝日: %2、うち %3 は毎年。</translation>
    </message>
    <message>
        <source>Day(s)</source>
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
        <translation>日付の差 (終了日を含む)</translation>
    </message>
    <message>
        <source>Date Difference</source>
        <translation>日付の差</translation>
    </message>
    <message>
        <source>The holidays in %1 were not loaded: %2. A change to the holidays keeps that file as %3.</source>
        <translation>%1 の祝日を読み込めませんでした: %2。祝日を変更すると、そのファイルは %3 として保存されます。</translation>
    </message>
    <message>
        <source>Skip Day(s) + holidays</source>
        <translation>除く日 + 祝日</translation>
    </message>
    <message>
        <source>Skip Day(s)</source>
        <translation>除く日</translation>
    </message>
    <message>
        <source>The dates could not be saved to %1: %2.</source>
        <translation>日付を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The dates in %1 were not loaded: %2.</source>
        <translation>%1 の日付を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The date is not within 1752 and 9999.</source>
        <translation>日付が 1752 から 9999 の範囲にありません。</translation>
    </message>
    <message>
        <source>Calculating...</source>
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
        <translation>« 前へ(&amp;G)</translation>
    </message>
    <message>
        <source>Late&amp;r &gt;&gt;</source>
        <translation>後へ(&amp;R) »</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>今日(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;1th Calendar</source>
        <translation>1 番目(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2nd Calendar</source>
        <translation>2 番目(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Both Calendars</source>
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
        <translation>平日(&amp;Y)</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>すべて(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>Auto Calculate</source>
        <translation>自動計算</translation>
    </message>
    <message>
        <source>Cross Operation</source>
        <translation>交差操作</translation>
    </message>
    <message>
        <source>In Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Day of Year:</source>
        <translation>通算日:</translation>
    </message>
    <message>
        <source>In Weeks:</source>
        <translation>週数:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>In Months:</source>
        <translation>月数:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>In Years:</source>
        <translation>年数:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>1th Calendar</source>
        <translation>1 番目のカレンダー</translation>
    </message>
    <message>
        <source>2nd Calendar</source>
        <translation>2 番目のカレンダー</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>含める</translation>
    </message>
    <message>
        <source>Date Navigation</source>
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
        <translation>1 番目を 2 番目にコピー</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Copy 2nd to 1th</source>
        <translation>2 番目を 1 番目にコピー</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後へ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>時間の単位</translation>
    </message>
    <message>
        <source>Select Calendar</source>
        <translation>カレンダーの選択</translation>
    </message>
    <message>
        <source>Focus on Edit Box</source>
        <translation>編集ボックスへ移動</translation>
    </message>
    <message>
        <source>&amp;Holidays...</source>
        <translation>祝日(&amp;H)...</translation>
    </message>
    <message>
        <source>Include End Date</source>
        <translation>終了日を含める</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Readme</source>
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
        <source>cannot write it: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the folder is read-only, and the file is too large to be rewritten where it is without risk</source>
        <translation>フォルダーは読み取り専用で、ファイルはその場で安全に書き直すには大きすぎます</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>no room for it: %1</source>
        <translation>空き領域がありません: %1</translation>
    </message>
    <message>
        <source>cannot write it, nor put the old contents back: %1</source>
        <translation>書き込めず、元の内容にも戻せません: %1</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>隣にファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>置き換えられません: %1</translation>
    </message>
    <message>
        <source>cannot make it last: %1</source>
        <translation>確実に保存できません: %1</translation>
    </message>
    <message>
        <source>cannot follow its links: %1</source>
        <translation>リンクをたどれません: %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>cannot reach its folder: %1</source>
        <translation>そのフォルダーに到達できません: %1</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>フォルダーは読み取り専用です</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept as %1</source>
        <translation>読み取れないファイルを %1 として保存できませんでした</translation>
    </message>
    <message>
        <source>line %1: a line longer than %2 bytes</source>
        <translation>%1 行目: %2 バイトを超える行</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)</source>
        <translation>1 行目: iCalendar ファイルではありません (BEGIN:VCALENDAR で始まっていません)</translation>
    </message>
    <message>
        <source>line %1: components nested deeper than %2</source>
        <translation>%1 行目: コンポーネントの入れ子が %2 より深い</translation>
    </message>
    <message>
        <source>line %1: %2 does not end anything</source>
        <translation>%1 行目: %2 は何も終えていません</translation>
    </message>
    <message>
        <source>line %1: %2 does not end BEGIN:%3</source>
        <translation>%1 行目: %2 は BEGIN:%3 を終えていません</translation>
    </message>
    <message>
        <source>line 1: the file is empty</source>
        <translation>1 行目: ファイルが空です</translation>
    </message>
    <message>
        <source>line %1: BEGIN:%2 is never ended</source>
        <translation>%1 行目: BEGIN:%2 が終わっていません</translation>
    </message>
    <message>
        <source>line 1: not an iCalendar file</source>
        <translation>1 行目: iCalendar ファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>the 1st date is marked as not valid</source>
        <translation>1 番目の日付は無効と記されています</translation>
    </message>
    <message>
        <source>the 1st date is not a number</source>
        <translation>1 番目の日付は数値ではありません</translation>
    </message>
    <message>
        <source>the 1st date is not within 1752 and 9999</source>
        <translation>1 番目の日付が 1752 から 9999 の範囲にありません</translation>
    </message>
    <message>
        <source>the 2nd date is marked as not valid</source>
        <translation>2 番目の日付は無効と記されています</translation>
    </message>
    <message>
        <source>the 2nd date is not a number</source>
        <translation>2 番目の日付は数値ではありません</translation>
    </message>
    <message>
        <source>the 2nd date is not within 1752 and 9999</source>
        <translation>2 番目の日付が 1752 から 9999 の範囲にありません</translation>
    </message>
    <message>
        <source>Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
                    [-i FORMAT]
       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
       velmora --help | --version
</source>
        <translation>使い方: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]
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
        <translation>コマンドなしでは velmora はウィンドウを開きます。コマンドを付けると、ウィンドウが
表示する内容を出力して終了します。

  velmora diff FROM TO
      2 つの日付の間隔: 日数、週と日、月と日、年と月と日、およびそれぞれの年間通算日。
      --include-end では、遅い方の日付を含めて (1 日後であるかのように) 数えます。
      --json では 1 つのオブジェクト: days、weeks、months、years、dayOfYear。
  velmora step DATE STEP
      DATE の STEP 後の日付。STEP が負なら前の日付。両方の日付が DATE のときに
      「後へ」と「前へ」が出す日付と同じです。STEP は日数 (d、既定)、週 (w)、月 (m)、
      年 (y) の数、または複数の組み合わせです: +1y2m3d は年、月、日の順に移動します。
      --json では 1 つのオブジェクト: date。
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
        <translation>日付は 1752-01-01 から 9999-12-31 までで、2026-12-16、20261216、2026/12/16、
または today、yesterday、tomorrow と書きます。-i FORMAT はほかの書き方の日付を
読みます: %d は日、%m は月、%b は月の英語名、%Y は年で、たとえば -i %Y年%m月%d日
です。複数回指定できます。DAYS は、日数の計算と日単位の移動から除く曜日の
コンマ区切りの一覧で、英語の名前またはその最初の 3 文字で、大文字小文字を問わず
指定します: sat,sun や Monday。--skip は複数回指定できます。FILE は iCalendar
ファイル (.ics) で、その祝日は除く曜日と同じように除かれます。オプションは
コマンドとその引数の前にも後にも置けます。
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.
</source>
        <translation>終了ステータス: 0 完了、1 1752 から 9999 の範囲外の日付、2 不正なコマンドライン。
</translation>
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
        <source>A date - reads dates from standard input, one a line, two for diff - - (apart by a
tab, a comma or blanks), and prints a line for each: for diff the two dates and
the ten results, tab-separated; for step the date; with --json, one object a line.
A bad line is named on the error output and leaves an empty line; the exit status
is the worst of all lines.
</source>
        <translation>日付 - は標準入力から 1 行に 1 つ (diff - - では 2 つ、タブ、コンマ、空白で区切る)
の日付を読み、各行に 1 行を出力します: diff では 2 つの日付と 10 個の結果をタブ区切りで、
step では日付を、--json では 1 行に 1 つのオブジェクトを出力します。不正な行は
エラー出力に行番号で示され、空の行が出力されます。終了ステータスはすべての行のうち
最も悪いものです。
</translation>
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
        <source>holiday files cannot be read here: %1</source>
        <translation>ここでは祝日ファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>Velmora Version %1</source>
        <translation>Velmora バージョン %1</translation>
    </message>
    <message>
        <source>About Velmora %1</source>
        <translation>Velmora %1 について</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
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
        <source>Passed over, repeating without end more often than yearly: %1 (%2)</source>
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
        <source>Some events in %1 were passed over. A change to the holidays keeps that file as %2.</source>
        <translation>%1 の一部の予定はスキップされました。祝日を変更すると、そのファイルは %2 として保存されます。</translation>
    </message>
</context>
</TS>
