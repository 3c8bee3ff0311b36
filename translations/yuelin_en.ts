<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>TCnMonthCalendar</name>
    <message>
        <source>上個月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>下個月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>yyyy年M月</source>
        <extracomment>The month calendar&apos;s title: a QLocale date format of the month shown.</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between the facts of a day as a screen reader reads its cell.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>上個月的日子</source>
        <translation>A day of the previous month</translation>
    </message>
    <message>
        <source>下個月的日子</source>
        <translation>A day of the next month</translation>
    </message>
    <message>
        <source>農曆日期</source>
        <extracomment>The month calendar&apos;s mode: each day with its lunar day (or term, festival, month).</extracomment>
        <translation>Lunar days</translation>
    </message>
    <message>
        <source>干支</source>
        <extracomment>The month calendar&apos;s mode: each day with its Gan-Zhi.</extracomment>
        <translation>Gan-Zhi</translation>
    </message>
    <message>
        <source>只有日期</source>
        <extracomment>The month calendar&apos;s mode: the day numbers alone.</extracomment>
        <translation>Day numbers only</translation>
    </message>
</context>
<context>
    <name>TDaysMessages</name>
    <message>
        <source>不是 UTF-8 文字</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>無法讀取：%1</source>
        <extracomment>%1: the iCalendar library&apos;s own words.</extracomment>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>BEGIN 與 END 不成對：%1</source>
        <extracomment>%1: the component (VEVENT, VALARM, ...).</extracomment>
        <translation>BEGIN and END do not pair: %1</translation>
    </message>
    <message>
        <source>日子缺少 %1</source>
        <extracomment>%1: the property (UID, DTSTART).</extracomment>
        <translation>a day without %1</translation>
    </message>
    <message>
        <source>日期不在 1 到 9999 年之間：%1</source>
        <translation>a date outside the years 1 to 9999: %1</translation>
    </message>
    <message>
        <source>不認得的曆法 RSCALE=%1（只認得 CHINESE、GREGORIAN）</source>
        <extracomment>%1: the scale&apos;s name as the file writes it (HEBREW, ...).</extracomment>
        <translation>an unknown calendar scale RSCALE=%1 (only CHINESE and GREGORIAN are known)</translation>
    </message>
    <message>
        <source>無法依循的規則：%1</source>
        <extracomment>%1: the part of the rule (FREQ=MONTHLY, SKIP=OMIT, ...).</extracomment>
        <translation>a rule Yuelin cannot follow: %1</translation>
    </message>
    <message>
        <source>第二個 UID 為 %1 的日子</source>
        <translation>a second day with the UID %1</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <extracomment>Where the file is wrong (%1: its line) and what is wrong there (%2).</extracomment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 第 %2 行有誤</source>
        <extracomment>The today panel&apos;s line for a file of days it cannot read: %1 the file&apos;s name, %2 the line.</extracomment>
        <translation>%1: error on line %2</translation>
    </message>
    <message>
        <source>%1 有誤</source>
        <extracomment>The same, for a file wrong as a whole.</extracomment>
        <translation>%1 is faulty</translation>
    </message>
    <message>
        <source>沒有存放日子的地方：XDG_DATA_HOME 與 HOME 都沒有設定</source>
        <translation>There is no place for the days: neither XDG_DATA_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>資料夾 %1 不存在</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>無法建立資料夾 %1：%2</source>
        <translation>Cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>無法鎖定 %1：%2</source>
        <translation>Cannot lock %1: %2</translation>
    </message>
    <message>
        <source>無法讀取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>無法保存前一版 %1：%2，沒有做任何變更</source>
        <translation>Cannot keep the previous version %1: %2; nothing was changed</translation>
    </message>
    <message>
        <source>無法寫入 %1：%2，舊檔案保持原樣</source>
        <translation>Cannot write %1: %2; the old file is kept as it was</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifier</name>
    <message>
        <source>月曆</source>
        <extracomment>The program&apos;s name in a desktop notification.</extracomment>
        <translation>Yuelin</translation>
    </message>
</context>
<context>
    <name>TDesktopShell</name>
    <message>
        <source>月曆仍在執行</source>
        <extracomment>The notification when a closed window went to the tray.</extracomment>
        <translation>Yuelin is still running</translation>
    </message>
    <message>
        <source>視窗已收到系統匣。按一下圖示可再開啟，從圖示的選單結束程式。</source>
        <translation>The window went to the system tray. Click the icon to open it again; quit from the icon&apos;s menu.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>分隔線</source>
        <extracomment>What a screen reader calls the strip along the window&apos;s left edge.</extracomment>
        <translation>Divider</translation>
    </message>
    <message>
        <source>月歷尋找</source>
        <translation>Date lookup</translation>
    </message>
    <message>
        <source>無法讀取 %1</source>
        <extracomment>The today panel&apos;s line for a file of days that cannot be read at all (%1: its name).</extracomment>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>我的日子…</source>
        <translation>My days…</translation>
    </message>
    <message>
        <source>把 %1 加入我的日子…</source>
        <extracomment>The calendar&apos;s menu: a new day of the user&apos;s on the date of the cell (%1) under the pointer.</extracomment>
        <translation>Add %1 to my days…</translation>
    </message>
</context>
<context>
    <name>TOwnDaysDialog</name>
    <message>
        <source>我的日子</source>
        <translation>My days</translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>下一次</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>日子</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>農曆</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>陽曆</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>月</source>
        <comment>input</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>月加一</source>
        <translation>Month up</translation>
    </message>
    <message>
        <source>月減一</source>
        <translation>Month down</translation>
    </message>
    <message>
        <source>日</source>
        <comment>input</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>日加一</source>
        <translation>Day up</translation>
    </message>
    <message>
        <source>日減一</source>
        <translation>Day down</translation>
    </message>
    <message>
        <source>閏月</source>
        <translation>Leap month</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>不提醒</source>
        <translation>No reminder</translation>
    </message>
    <message>
        <source>當天</source>
        <translation>On the day</translation>
    </message>
    <message numerus="yes">
        <source>%n 天前</source>
        <translation>
            <numerusform>%n day before</numerusform>
            <numerusform>%n days before</numerusform>
        </translation>
    </message>
    <message>
        <source>備註</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit</comment>
        <translation>month</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit</comment>
        <translation>day</translation>
    </message>
    <message>
        <source>名稱(&amp;M)：</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>曆法：</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>提醒：</source>
        <translation>Reminder:</translation>
    </message>
    <message>
        <source>備註：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>新增(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>儲存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>刪除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>清空(&amp;E)</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>M月d日</source>
        <extracomment>A Gregorian month and day of every year, a QLocale date format.</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>陽曆%1</source>
        <extracomment>A day of the Gregorian calendar, every year (%1: its month and day).</extracomment>
        <translation>%1 (Gregorian)</translation>
    </message>
    <message>
        <source>檔案修好之前，這裡不能變更日子。</source>
        <translation>Nothing can be changed here until the file is fixed.</translation>
    </message>
    <message>
        <source>1900 到 2100 年之間沒有這個閏月</source>
        <extracomment>The years from now on whose lunar calendar has the leap month (%1: a list of years).</extracomment>
        <translation>No year from 1900 to 2100 has this leap month</translation>
    </message>
    <message>
        <source>有這個閏月的年份：%1</source>
        <translation>Years with this leap month: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>請輸入名稱</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <source>名稱不能含控制字元</source>
        <translation>A name cannot hold control characters</translation>
    </message>
    <message>
        <source>請輸入月份（1 到 12）</source>
        <translation>Enter the month (1 to 12)</translation>
    </message>
    <message>
        <source>請輸入日（1 到 %1）</source>
        <extracomment>%1: the largest day of the month, 30 for a lunar one.</extracomment>
        <translation>Enter the day (1 to %1)</translation>
    </message>
    <message>
        <source>備註不能含控制字元</source>
        <translation>A note cannot hold control characters</translation>
    </message>
    <message>
        <source>%1，下一次在 %2</source>
        <extracomment>A day as typed: its rule (%1) and the date it falls on next (%2).</extracomment>
        <translation>%1, next on %2</translation>
    </message>
    <message>
        <source>這個日子已不在檔案裡，另一個程式刪除了它</source>
        <translation>This day is no longer in the file: another program removed it</translation>
    </message>
</context>
<context>
    <name>TPageControl</name>
    <message>
        <source>向左捲動頁籤</source>
        <translation>Scroll tabs left</translation>
    </message>
    <message>
        <source>向右捲動頁籤</source>
        <translation>Scroll tabs right</translation>
    </message>
</context>
<context>
    <name>TQueryPage</name>
    <message>
        <source>年</source>
        <comment>unit</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>時</source>
        <comment>unit</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>計算(&amp;C)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>今天(&amp;T)</source>
        <translation>&amp;Today</translation>
    </message>
    <message>
        <source>年</source>
        <comment>input</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>年加一</source>
        <translation>Year up</translation>
    </message>
    <message>
        <source>年減一</source>
        <translation>Year down</translation>
    </message>
    <message>
        <source>月</source>
        <comment>input</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>月加一</source>
        <translation>Month up</translation>
    </message>
    <message>
        <source>月減一</source>
        <translation>Month down</translation>
    </message>
    <message>
        <source>日</source>
        <comment>input</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>日加一</source>
        <translation>Day up</translation>
    </message>
    <message>
        <source>日減一</source>
        <translation>Day down</translation>
    </message>
    <message>
        <source>時</source>
        <comment>input</comment>
        <translation>Hour</translation>
    </message>
    <message>
        <source>時加一</source>
        <translation>Hour up</translation>
    </message>
    <message>
        <source>時減一</source>
        <translation>Hour down</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>日期報告</source>
        <translation>Date report</translation>
    </message>
    <message>
        <source>報告只到 2100 年</source>
        <translation>The report ends with the year 2100</translation>
    </message>
</context>
<context>
    <name>TTodayPanel</name>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>陽曆：</source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>陰曆：</source>
        <translation>Lunar: </translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Month: </translation>
    </message>
    <message>
        <source>日：</source>
        <translation>Day: </translation>
    </message>
    <message>
        <source>時：</source>
        <translation>Hour: </translation>
    </message>
    <message>
        <source>星座：</source>
        <translation>Sign: </translation>
    </message>
    <message>
        <source>二十八宿：</source>
        <translation>Mansion: </translation>
    </message>
    <message>
        <source>納音五行：</source>
        <translation>NaYin: </translation>
    </message>
    <message>
        <source>本日節氣：</source>
        <translation>Term: </translation>
    </message>
    <message>
        <source>每日胎神：</source>
        <translation>Fetus god: </translation>
    </message>
    <message>
        <source>作息：</source>
        <translation>Schedule: </translation>
    </message>
    <message>
        <source>dd-MMMM-yyyy (dddd)</source>
        <extracomment>The today panel&apos;s date, a QLocale date format.</extracomment>
        <translation>dddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>時間：</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>%1 年閏 %2 月 %3</source>
        <extracomment>The lunar date: %1 the year&apos;s number, %2 the month&apos;s, %3 the day&apos;s name (初一, 1st day).</extracomment>
        <translation>%3 of leap month %2, %1</translation>
    </message>
    <message>
        <source>%1 年 %2 月 %3</source>
        <translation>%3 of month %2, %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A day off and its holiday.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>make-up</comment>
        <extracomment>A working day (%1) that makes up for a day off (%2).</extracomment>
        <translation>%2</translation>
    </message>
    <message>
        <source>HH:mm:ss (h:mm:ss ap)</source>
        <extracomment>The today panel&apos;s clock, a QLocale time format: 24 hours, then 12 with the half of the day.</extracomment>
        <translation>HH:mm:ss (h:mm:ss ap)</translation>
    </message>
    <message>
        <source>我的日子</source>
        <translation>My days</translation>
    </message>
    <message>
        <source>；</source>
        <extracomment>Between today&apos;s own days and the next ones.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>顯示視窗</source>
        <translation>Show the window</translation>
    </message>
    <message>
        <source>今日報告</source>
        <translation>Today&apos;s report</translation>
    </message>
    <message>
        <source>我的日子</source>
        <translation>My days</translation>
    </message>
    <message>
        <source>月曆顯示</source>
        <extracomment>The submenu of the month calendar&apos;s modes.</extracomment>
        <translation>Calendar shows</translation>
    </message>
    <message>
        <source>登入時啟動</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WindowReport</name>
    <message>
        <source>陽曆：</source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>時刻：</source>
        <translation>Hour: </translation>
    </message>
    <message>
        <source>農曆：</source>
        <translation>Lunar date: </translation>
    </message>
    <message>
        <source>年：</source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>月：</source>
        <translation>Month: </translation>
    </message>
    <message>
        <source>日：</source>
        <translation>Day: </translation>
    </message>
    <message>
        <source>時：</source>
        <translation>Hour of the day: </translation>
    </message>
    <message>
        <source>星座：</source>
        <translation>Sign of the zodiac: </translation>
    </message>
    <message>
        <source>本日節氣：</source>
        <translation>Solar term of the day: </translation>
    </message>
    <message>
        <source>二十八宿：</source>
        <translation>Lunar mansion: </translation>
    </message>
    <message>
        <source>納音五行：</source>
        <translation>NaYin element: </translation>
    </message>
    <message>
        <source>十二建：</source>
        <translation>Day officer: </translation>
    </message>
    <message>
        <source>每日胎神：</source>
        <translation>Fetus god: </translation>
    </message>
    <message>
        <source>三伏：</source>
        <translation>San Fu: </translation>
    </message>
    <message>
        <source>數九：</source>
        <translation>Nine nines: </translation>
    </message>
    <message>
        <source>入梅：</source>
        <translation>Plum rains begin: </translation>
    </message>
    <message>
        <source>出梅：</source>
        <translation>Plum rains end: </translation>
    </message>
    <message>
        <source>公曆日數：</source>
        <translation>Day number: </translation>
    </message>
    <message>
        <source>等效標準日數：</source>
        <translation>Standard day number: </translation>
    </message>
    <message>
        <source>星期：</source>
        <translation>Weekday number: </translation>
    </message>
    <message>
        <source>M月d日</source>
        <extracomment>A day of the year in the report, a QLocale date format without the year.</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>%1月%2日</source>
        <extracomment>A day of the year in the report, by its numbers: %1 the month, %2 the day.</extracomment>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>%1 第 %2 日</source>
        <extracomment>A day of the San Fu: %1 its period (初伏), %2 the day&apos;s number in it.</extracomment>
        <translation>%1, day %2</translation>
    </message>
    <message>
        <source>%1九第%2天</source>
        <extracomment>A day of the nine nines after the winter solstice: %1 the nine, %2 the day in it.</extracomment>
        <translation>nine %1, day %2</translation>
    </message>
    <message>
        <source>%1：%2 %3</source>
        <extracomment>A solar term of the year: %1 its name, %2 its day, %3 its time.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>農曆年：</source>
        <translation>Lunar year: </translation>
    </message>
</context>
</TS>
