<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>TCnMonthCalendar</name>
    <message>
        <source>上個月</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>下個月</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>yyyy年M月</source>
        <extracomment>The month calendar&apos;s title: a QLocale date format of the month shown.</extracomment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between the facts of a day as a screen reader reads its cell.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>上個月的日子</source>
        <translation>上个月的日子</translation>
    </message>
    <message>
        <source>下個月的日子</source>
        <translation>下个月的日子</translation>
    </message>
    <message>
        <source>農曆日期</source>
        <extracomment>The month calendar&apos;s mode: each day with its lunar day (or term, festival, month).</extracomment>
        <translation>农历日期</translation>
    </message>
    <message>
        <source>干支</source>
        <extracomment>The month calendar&apos;s mode: each day with its Gan-Zhi.</extracomment>
        <translation>干支</translation>
    </message>
    <message>
        <source>只有日期</source>
        <extracomment>The month calendar&apos;s mode: the day numbers alone.</extracomment>
        <translation>只有日期</translation>
    </message>
</context>
<context>
    <name>TDaysMessages</name>
    <message>
        <source>不是 UTF-8 文字</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>無法讀取：%1</source>
        <extracomment>%1: the iCalendar library&apos;s own words.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>BEGIN 與 END 不成對：%1</source>
        <extracomment>%1: the component (VEVENT, VALARM, ...).</extracomment>
        <translation>BEGIN 与 END 不成对：%1</translation>
    </message>
    <message>
        <source>日子缺少 %1</source>
        <extracomment>%1: the property (UID, DTSTART).</extracomment>
        <translation>日子缺少 %1</translation>
    </message>
    <message>
        <source>日期不在 1 到 9999 年之間：%1</source>
        <translation>日期不在 1 到 9999 年之间：%1</translation>
    </message>
    <message>
        <source>不認得的曆法 RSCALE=%1（只認得 CHINESE、GREGORIAN）</source>
        <extracomment>%1: the scale&apos;s name as the file writes it (HEBREW, ...).</extracomment>
        <translation>不认识的历法 RSCALE=%1（只认识 CHINESE、GREGORIAN）</translation>
    </message>
    <message>
        <source>無法依循的規則：%1</source>
        <extracomment>%1: the part of the rule (FREQ=MONTHLY, SKIP=OMIT, ...).</extracomment>
        <translation>无法遵循的规则：%1</translation>
    </message>
    <message>
        <source>第二個 UID 為 %1 的日子</source>
        <translation>第二个 UID 为 %1 的日子</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <extracomment>Where the file is wrong (%1: its line) and what is wrong there (%2).</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 第 %2 行有誤</source>
        <extracomment>The today panel&apos;s line for a file of days it cannot read: %1 the file&apos;s name, %2 the line.</extracomment>
        <translation>%1 第 %2 行有误</translation>
    </message>
    <message>
        <source>%1 有誤</source>
        <extracomment>The same, for a file wrong as a whole.</extracomment>
        <translation>%1 有误</translation>
    </message>
    <message>
        <source>沒有存放日子的地方：XDG_DATA_HOME 與 HOME 都沒有設定</source>
        <translation>没有存放日子的地方：XDG_DATA_HOME 与 HOME 都没有设置</translation>
    </message>
    <message>
        <source>資料夾 %1 不存在</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>無法建立資料夾 %1：%2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>無法鎖定 %1：%2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>無法讀取 %1：%2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>無法保存前一版 %1：%2，沒有做任何變更</source>
        <translation>无法保存上一版 %1：%2，没有做任何更改</translation>
    </message>
    <message>
        <source>無法寫入 %1：%2，舊檔案保持原樣</source>
        <translation>无法写入 %1：%2，旧文件保持原样</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifier</name>
    <message>
        <source>月曆</source>
        <extracomment>The program&apos;s name in a desktop notification.</extracomment>
        <translation>月历</translation>
    </message>
</context>
<context>
    <name>TDesktopShell</name>
    <message>
        <source>月曆仍在執行</source>
        <extracomment>The notification when a closed window went to the tray.</extracomment>
        <translation>月历仍在运行</translation>
    </message>
    <message>
        <source>視窗已收到系統匣。按一下圖示可再開啟，從圖示的選單結束程式。</source>
        <translation>窗口已收到系统托盘。单击图标可再打开，从图标的菜单退出程序。</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>分隔線</source>
        <extracomment>What a screen reader calls the strip along the window&apos;s left edge.</extracomment>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>月歷尋找</source>
        <translation>日历查询</translation>
    </message>
    <message>
        <source>無法讀取 %1</source>
        <extracomment>The today panel&apos;s line for a file of days that cannot be read at all (%1: its name).</extracomment>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>我的日子…</source>
        <translation>我的日子…</translation>
    </message>
    <message>
        <source>把 %1 加入我的日子…</source>
        <extracomment>The calendar&apos;s menu: a new day of the user&apos;s on the date of the cell (%1) under the pointer.</extracomment>
        <translation>把 %1 加入我的日子…</translation>
    </message>
</context>
<context>
    <name>TOwnDaysDialog</name>
    <message>
        <source>我的日子</source>
        <translation>我的日子</translation>
    </message>
    <message>
        <source>名稱</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>下一次</source>
        <translation>下一次</translation>
    </message>
    <message>
        <source>日子</source>
        <translation>日子</translation>
    </message>
    <message>
        <source>農曆</source>
        <translation>农历</translation>
    </message>
    <message>
        <source>陽曆</source>
        <translation>公历</translation>
    </message>
    <message>
        <source>月</source>
        <comment>input</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>月加一</source>
        <translation>月加一</translation>
    </message>
    <message>
        <source>月減一</source>
        <translation>月减一</translation>
    </message>
    <message>
        <source>日</source>
        <comment>input</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>日加一</source>
        <translation>日加一</translation>
    </message>
    <message>
        <source>日減一</source>
        <translation>日减一</translation>
    </message>
    <message>
        <source>閏月</source>
        <translation>闰月</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>不提醒</source>
        <translation>不提醒</translation>
    </message>
    <message>
        <source>當天</source>
        <translation>当天</translation>
    </message>
    <message numerus="yes">
        <source>%n 天前</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>備註</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>名稱(&amp;M)：</source>
        <translation>名称(&amp;M)：</translation>
    </message>
    <message>
        <source>曆法：</source>
        <translation>历法：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>提醒：</source>
        <translation>提醒：</translation>
    </message>
    <message>
        <source>備註：</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>新增(&amp;A)</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>儲存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>刪除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>清空(&amp;E)</source>
        <translation>清空(&amp;E)</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>M月d日</source>
        <extracomment>A Gregorian month and day of every year, a QLocale date format.</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>陽曆%1</source>
        <extracomment>A day of the Gregorian calendar, every year (%1: its month and day).</extracomment>
        <translation>公历%1</translation>
    </message>
    <message>
        <source>檔案修好之前，這裡不能變更日子。</source>
        <translation>文件修好之前，这里不能更改日子。</translation>
    </message>
    <message>
        <source>1900 到 2100 年之間沒有這個閏月</source>
        <extracomment>The years from now on whose lunar calendar has the leap month (%1: a list of years).</extracomment>
        <translation>1900 到 2100 年之间没有这个闰月</translation>
    </message>
    <message>
        <source>有這個閏月的年份：%1</source>
        <translation>有这个闰月的年份：%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>請輸入名稱</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>名稱不能含控制字元</source>
        <translation>名称不能含控制字符</translation>
    </message>
    <message>
        <source>請輸入月份（1 到 12）</source>
        <translation>请输入月份（1 到 12）</translation>
    </message>
    <message>
        <source>請輸入日（1 到 %1）</source>
        <extracomment>%1: the largest day of the month, 30 for a lunar one.</extracomment>
        <translation>请输入日（1 到 %1）</translation>
    </message>
    <message>
        <source>備註不能含控制字元</source>
        <translation>备注不能含控制字符</translation>
    </message>
    <message>
        <source>%1，下一次在 %2</source>
        <extracomment>A day as typed: its rule (%1) and the date it falls on next (%2).</extracomment>
        <translation>%1，下一次在 %2</translation>
    </message>
    <message>
        <source>這個日子已不在檔案裡，另一個程式刪除了它</source>
        <translation>这个日子已不在文件里，另一个程序删除了它</translation>
    </message>
</context>
<context>
    <name>TPageControl</name>
    <message>
        <source>向左捲動頁籤</source>
        <translation>向左滚动标签页</translation>
    </message>
    <message>
        <source>向右捲動頁籤</source>
        <translation>向右滚动标签页</translation>
    </message>
</context>
<context>
    <name>TQueryPage</name>
    <message>
        <source>年</source>
        <comment>unit</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>月</source>
        <comment>unit</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>日</source>
        <comment>unit</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>時</source>
        <comment>unit</comment>
        <translation>时</translation>
    </message>
    <message>
        <source>計算(&amp;C)</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>今天(&amp;T)</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>年</source>
        <comment>input</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>年加一</source>
        <translation>年加一</translation>
    </message>
    <message>
        <source>年減一</source>
        <translation>年减一</translation>
    </message>
    <message>
        <source>月</source>
        <comment>input</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>月加一</source>
        <translation>月加一</translation>
    </message>
    <message>
        <source>月減一</source>
        <translation>月减一</translation>
    </message>
    <message>
        <source>日</source>
        <comment>input</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>日加一</source>
        <translation>日加一</translation>
    </message>
    <message>
        <source>日減一</source>
        <translation>日减一</translation>
    </message>
    <message>
        <source>時</source>
        <comment>input</comment>
        <translation>时</translation>
    </message>
    <message>
        <source>時加一</source>
        <translation>时加一</translation>
    </message>
    <message>
        <source>時減一</source>
        <translation>时减一</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>日期報告</source>
        <translation>日期报告</translation>
    </message>
    <message>
        <source>報告只到 2100 年</source>
        <translation>报告只到 2100 年</translation>
    </message>
</context>
<context>
    <name>TTodayPanel</name>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>陽曆：</source>
        <translation>公历：</translation>
    </message>
    <message>
        <source>陰曆：</source>
        <translation>农历：</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>年：</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>月：</translation>
    </message>
    <message>
        <source>日：</source>
        <translation>日：</translation>
    </message>
    <message>
        <source>時：</source>
        <translation>时：</translation>
    </message>
    <message>
        <source>星座：</source>
        <translation>星座：</translation>
    </message>
    <message>
        <source>二十八宿：</source>
        <translation>二十八宿：</translation>
    </message>
    <message>
        <source>納音五行：</source>
        <translation>纳音五行：</translation>
    </message>
    <message>
        <source>本日節氣：</source>
        <translation>本日节气：</translation>
    </message>
    <message>
        <source>每日胎神：</source>
        <translation>每日胎神：</translation>
    </message>
    <message>
        <source>作息：</source>
        <translation>作息：</translation>
    </message>
    <message>
        <source>dd-MMMM-yyyy (dddd)</source>
        <extracomment>The today panel&apos;s date, a QLocale date format.</extracomment>
        <translation>yyyy年M月d日 dddd</translation>
    </message>
    <message>
        <source>時間：</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>%1 年閏 %2 月 %3</source>
        <extracomment>The lunar date: %1 the year&apos;s number, %2 the month&apos;s, %3 the day&apos;s name (初一, 1st day).</extracomment>
        <translation>%1 年闰 %2 月 %3</translation>
    </message>
    <message>
        <source>%1 年 %2 月 %3</source>
        <translation>%1 年 %2 月 %3</translation>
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
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>HH:mm:ss (h:mm:ss ap)</source>
        <extracomment>The today panel&apos;s clock, a QLocale time format: 24 hours, then 12 with the half of the day.</extracomment>
        <translation>HH:mm:ss (aph:mm:ss)</translation>
    </message>
    <message>
        <source>我的日子</source>
        <translation>我的日子</translation>
    </message>
    <message>
        <source>；</source>
        <extracomment>Between today&apos;s own days and the next ones.</extracomment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>顯示視窗</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>今日報告</source>
        <translation>今日报告</translation>
    </message>
    <message>
        <source>我的日子</source>
        <translation>我的日子</translation>
    </message>
    <message>
        <source>月曆顯示</source>
        <extracomment>The submenu of the month calendar&apos;s modes.</extracomment>
        <translation>月历显示</translation>
    </message>
    <message>
        <source>登入時啟動</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WindowReport</name>
    <message>
        <source>陽曆：</source>
        <translation>公历：</translation>
    </message>
    <message>
        <source>時刻：</source>
        <translation>时刻：</translation>
    </message>
    <message>
        <source>農曆：</source>
        <translation>农历：</translation>
    </message>
    <message>
        <source>年：</source>
        <translation>年：</translation>
    </message>
    <message>
        <source>月：</source>
        <translation>月：</translation>
    </message>
    <message>
        <source>日：</source>
        <translation>日：</translation>
    </message>
    <message>
        <source>時：</source>
        <translation>时：</translation>
    </message>
    <message>
        <source>星座：</source>
        <translation>星座：</translation>
    </message>
    <message>
        <source>本日節氣：</source>
        <translation>本日节气：</translation>
    </message>
    <message>
        <source>二十八宿：</source>
        <translation>二十八宿：</translation>
    </message>
    <message>
        <source>納音五行：</source>
        <translation>纳音五行：</translation>
    </message>
    <message>
        <source>十二建：</source>
        <translation>十二建：</translation>
    </message>
    <message>
        <source>每日胎神：</source>
        <translation>每日胎神：</translation>
    </message>
    <message>
        <source>三伏：</source>
        <translation>三伏：</translation>
    </message>
    <message>
        <source>數九：</source>
        <translation>数九：</translation>
    </message>
    <message>
        <source>入梅：</source>
        <translation>入梅：</translation>
    </message>
    <message>
        <source>出梅：</source>
        <translation>出梅：</translation>
    </message>
    <message>
        <source>公曆日數：</source>
        <translation>公历日数：</translation>
    </message>
    <message>
        <source>等效標準日數：</source>
        <translation>等效标准日数：</translation>
    </message>
    <message>
        <source>星期：</source>
        <translation>星期：</translation>
    </message>
    <message>
        <source>M月d日</source>
        <extracomment>A day of the year in the report, a QLocale date format without the year.</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1月%2日</source>
        <extracomment>A day of the year in the report, by its numbers: %1 the month, %2 the day.</extracomment>
        <translation>%1月%2日</translation>
    </message>
    <message>
        <source>%1 第 %2 日</source>
        <extracomment>A day of the San Fu: %1 its period (初伏), %2 the day&apos;s number in it.</extracomment>
        <translation>%1 第 %2 日</translation>
    </message>
    <message>
        <source>%1九第%2天</source>
        <extracomment>A day of the nine nines after the winter solstice: %1 the nine, %2 the day in it.</extracomment>
        <translation>%1九第%2天</translation>
    </message>
    <message>
        <source>%1：%2 %3</source>
        <extracomment>A solar term of the year: %1 its name, %2 its day, %3 its time.</extracomment>
        <translation>%1：%2 %3</translation>
    </message>
    <message>
        <source>農曆年：</source>
        <translation>农历年：</translation>
    </message>
</context>
</TS>
