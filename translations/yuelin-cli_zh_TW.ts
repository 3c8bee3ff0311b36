<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
    <context>
        <name>cli/CliArguments</name>
        <message>
            <source>%1 is not a date: expected YYYY-MM-DD</source>
            <translation>%1 不是日期：應為 YYYY-MM-DD</translation>
        </message>
        <message>
            <source>%1 does not exist: %2 has %3 days</source>
            <translation>%1 不存在：%2 只有 %3 天</translation>
        </message>
        <message>
            <source>%1 never was: the calendar reform went from 1582-10-04 to 1582-10-15</source>
            <translation>%1 不存在：1582 年改曆，1582-10-04 之後是 1582-10-15</translation>
        </message>
        <message>
            <source>YUELIN_TODAY: %1</source>
            <translation>YUELIN_TODAY：%1</translation>
        </message>
        <message>
            <source>year %1 is outside %2..%3</source>
            <translation>年份 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not a year</source>
            <translation>%1 不是年份</translation>
        </message>
        <message>
            <source>month %1 is outside %2..%3</source>
            <translation>月份 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not a month: expected 1..12</source>
            <translation>%1 不是月份：應為 1..12</translation>
        </message>
        <message>
            <source>hour %1 is outside %2..%3</source>
            <translation>時數 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not an hour: expected 0..24</source>
            <translation>%1 不是時數：應為 0..24</translation>
        </message>
        <message>
            <source>expected LUNAR-YEAR MONTH DAY [leap]</source>
            <translation>應為 農曆年 月 日 [leap]（LUNAR-YEAR MONTH DAY [leap]）</translation>
        </message>
        <message>
            <source>too many arguments: %1</source>
            <translation>引數太多：%1</translation>
        </message>
        <message>
            <source>lunar year %1 is outside %2..%3</source>
            <translation>農曆年 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not a lunar year</source>
            <translation>%1 不是農曆年</translation>
        </message>
        <message>
            <source>lunar month %1 is outside %2..%3</source>
            <translation>農曆月 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not a lunar month: expected 1..12</source>
            <translation>%1 不是農曆月：應為 1..12</translation>
        </message>
        <message>
            <source>lunar day %1 is outside %2..%3</source>
            <translation>農曆日 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>%1 is not a lunar day: expected 1..30</source>
            <translation>%1 不是農曆日：應為 1..30</translation>
        </message>
        <message>
            <source>expected 'leap' after the day, not %1</source>
            <translation>日之後應為 'leap'，而非 %1</translation>
        </message>
        <message>
            <source>lunar year %1 has no leap month %2 (it has no leap month)</source>
            <translation>農曆 %1 年沒有閏 %2 月（該年沒有閏月）</translation>
        </message>
        <message>
            <source>lunar year %1 has no leap month %2 (its leap month is %3)</source>
            <translation>農曆 %1 年沒有閏 %2 月（該年閏 %3 月）</translation>
        </message>
    </context>
    <context>
        <name>cli/CliDays</name>
        <message>
            <source>%1: %2; it is left as it is until it is fixed</source>
            <translation>%1：%2；在修正之前不會更動它</translation>
        </message>
        <message>
            <source>no folder of the user's for the days: neither XDG_DATA_HOME nor HOME is set (give --file)</source>
            <translation>沒有存放日子的使用者資料夾：XDG_DATA_HOME 和 HOME 都沒有設定（請用 --file）</translation>
        </message>
        <message>
            <source>the folder %1 does not exist: %2</source>
            <translation>資料夾 %1 不存在：%2</translation>
        </message>
        <message>
            <source>cannot make the folder %1: %2</source>
            <translation>無法建立資料夾 %1：%2</translation>
        </message>
        <message>
            <source>cannot lock %1: %2; nothing was changed</source>
            <translation>無法鎖定 %1：%2；沒有任何更動</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>無法讀取 %1：%2</translation>
        </message>
        <message>
            <source>cannot keep the previous version as %1: %2; nothing was changed</source>
            <translation>無法將上一版保留為 %1：%2；沒有任何更動</translation>
        </message>
        <message>
            <source>cannot write %1: %2; the file is as it was</source>
            <translation>無法寫入 %1：%2；檔案維持原樣</translation>
        </message>
        <message>
            <source>line %1 is not UTF-8 text</source>
            <translation>第 %1 行不是 UTF-8 文字</translation>
        </message>
        <message>
            <source>line %1 cannot be read: %2</source>
            <translation>第 %1 行無法讀取：%2</translation>
        </message>
        <message>
            <source>line %1: BEGIN and END do not pair (%2)</source>
            <translation>第 %1 行：BEGIN 和 END 不成對（%2）</translation>
        </message>
        <message>
            <source>line %1: a day without %2</source>
            <translation>第 %1 行：日子沒有 %2</translation>
        </message>
        <message>
            <source>line %1: %2 is no day of the years 1..9999</source>
            <translation>第 %1 行：%2 不是 1..9999 年中的一天</translation>
        </message>
        <message>
            <source>line %1: the calendar scale RSCALE=%2 is none that yuelin knows (CHINESE, GREGORIAN)</source>
            <translation>第 %1 行：yuelin 不認識曆法 RSCALE=%2（只認識 CHINESE、GREGORIAN）</translation>
        </message>
        <message>
            <source>line %1: a rule yuelin cannot follow: %2</source>
            <translation>第 %1 行：yuelin 無法遵循的規則：%2</translation>
        </message>
        <message>
            <source>line %1: a second day with UID %2</source>
            <translation>第 %1 行：第二個 UID 為 %2 的日子</translation>
        </message>
        <message>
            <source>--file takes one file</source>
            <translation>--file 只接受一個檔案</translation>
        </message>
        <message>
            <source>--file needs a file's path</source>
            <translation>--file 需要檔案的路徑</translation>
        </message>
        <message>
            <source>this run may not change the file of days</source>
            <translation>這次執行不得更改日子檔案</translation>
        </message>
    </context>
    <context>
        <name>cli/CliHolidays</name>
        <message>
            <source>--region: %1 is not a region: expected a country code such as cn, or none</source>
            <translation>--region：%1 不是地區：應為國家代碼（如 cn）或 none</translation>
        </message>
        <message>
            <source>no region for the schedule of days off (--region none, or a locale without a country)</source>
            <translation>沒有放假安排的地區（--region none，或語言環境未指明國家）</translation>
        </message>
        <message>
            <source>no schedule of days off for %1 in region %2</source>
            <translation>地區 %2 沒有 %1 年的放假安排</translation>
        </message>
    </context>
    <context>
        <name>cli/CliLanguage</name>
        <message>
            <source>--lang: %1 is not a language: expected zh-Hant, zh-Hans or en</source>
            <translation>--lang：%1 不是可用的語言：應為 zh-Hant、zh-Hans 或 en</translation>
        </message>
    </context>
    <context>
        <name>cli/Command</name>
        <message>
            <source>Usage: yuelin-cli %1</source>
            <translation>用法：yuelin-cli %1</translation>
        </message>
        <message>
            <source>too many arguments: %1</source>
            <translation>引數太多：%1</translation>
        </message>
        <message>
            <source>%1 lies outside the lunar table's years -849..2100</source>
            <translation>%1 不在農曆表的年份 -849..2100 之內</translation>
        </message>
        <message>
            <source>the clock is outside the years 1..9999</source>
            <translation>系統時鐘不在 1..9999 年之內</translation>
        </message>
    </context>
    <context>
        <name>cli/DaysCommand</name>
        <message>
            <source>Keeps your own days, lunar birthdays and memorial days, in an iCalendar file
that the window, the command line and any calendar program read:

  yuelin-cli days add 8-15 媽媽生日 --remind 3
  yuelin-cli days add L6-1 阿公生日
  yuelin-cli days add --gregorian 2-29 小明生日
  yuelin-cli days list
  yuelin-cli days remove 阿公生日

list prints the days, the soonest first, one a line, separated by tabs: the
next date, the day's key (8-15; L6-1 for a leap month; G2-29 for a Gregorian
day), the day in words, the name, the reminder's days before (- for none)
and the UID. A lunar day has no next date after 2100 (-).

add takes a lunar day [L|閏]M-D (month 1..12, day 1..30; L or 閏 for a leap
month) or --gregorian M-D, then the NAME, and prints the new day's UID. Day
30 falls on the 29th in a month of 29 days; a leap-month day falls in the
ordinary month in years without that leap month; 29 February falls on 28
February in common years. The day counts from its date in this year on.

remove takes a UID or a NAME, and prints the UID of the day it removed; a NAME
that several days have is refused, and they are listed.

The file is $XDG_DATA_HOME/yuelin/days.ics (~/.local/share/yuelin/days.ics),
or --file PATH. A change is written whole to a new file that then replaces
the old one at once, under a lock on days.ics.lock, so that changes made at
the same time (in the window) are all kept; the previous version stays as
days.ics~. What the change does not touch, and what other programs wrote
into the file, stays as it is. A file that cannot be read wholly (a bad line,
an unknown RSCALE, a rule yuelin cannot follow) is never changed: every
command refuses it with exit status 2 and names its line. A folder that is
missing or read-only, or a full disk, is exit status 1, the file as it was.
</source>
            <translation>保存你自己的日子──農曆生日和忌日──在一個 iCalendar 檔案中，視窗、命令列
和任何日曆程式都能讀取：

  yuelin-cli days add 8-15 媽媽生日 --remind 3
  yuelin-cli days add L6-1 阿公生日
  yuelin-cli days add --gregorian 2-29 小明生日
  yuelin-cli days list
  yuelin-cli days remove 阿公生日

list 列出各個日子，最近的在前，一行一個，以 tab 分隔：下一個日期、日子的
代號（8-15；閏月為 L6-1；公曆日子為 G2-29）、日子的文字、名稱、提前提醒的
天數（沒有則為 -）和 UID。農曆日子在 2100 年以後沒有下一個日期（-）。

add 接受農曆日子 [L|閏]M-D（月 1..12，日 1..30；閏月前加 L 或 閏）或
--gregorian M-D，接著是 NAME，並印出新日子的 UID。三十日在只有 29 天的
月份落在廿九；閏月的日子在沒有該閏月的年份落在同號的平月；2 月 29 日在
平年落在 2 月 28 日。日子從今年的那一天起算。

remove 接受 UID 或 NAME，並印出所刪除日子的 UID；多個日子同名時拒絕執行，
並列出它們。

檔案為 $XDG_DATA_HOME/yuelin/days.ics（~/.local/share/yuelin/days.ics），
或 --file PATH。每次變更都完整寫入一個新檔案，再一次取代舊檔，並持有
days.ics.lock 上的鎖，因此同時（在視窗中）做的變更都會保留；上一版保留為
days.ics~。變更沒有動到的內容，以及其他程式寫入檔案的內容，都保持原樣。
無法完整讀取的檔案（一行錯誤、未知的 RSCALE、yuelin 無法遵循的規則）
絕不會被更改：每個命令都拒絕它，結束狀態為 2，並指出是哪一行。資料夾
不存在或唯讀，或磁碟已滿，結束狀態為 1，檔案維持原樣。
</translation>
        </message>
        <message>
            <source>list: one JSON document instead, an array of {"uid", "name", "calendar" ("lunar" or "gregorian"), "month", "day", "leap", "key", "text", "remind", "note", "first", "next", "days_until"}, null where there is none</source>
            <translation>list：改為輸出一個 JSON 文件，內容是 {"uid", "name", "calendar"（"lunar" 或 "gregorian"）, "month", "day", "leap", "key", "text", "remind", "note", "first", "next", "days_until"} 的陣列，沒有的值為 null</translation>
        </message>
        <message>
            <source>add: a day of the Gregorian calendar instead of a lunar one</source>
            <translation>add：公曆的日子，而不是農曆的</translation>
        </message>
        <message>
            <source>add: a reminder N days before the day (0..365; 0 on the day)</source>
            <translation>add：在日子前 N 天提醒（0..365；0 為當天）</translation>
        </message>
        <message>
            <source>add: a note kept with the day</source>
            <translation>add：和日子一起保存的備註</translation>
        </message>
        <message>
            <source>%1 is given more than once</source>
            <translation>%1 給了不只一次</translation>
        </message>
        <message>
            <source>%1 goes with add, not with %2</source>
            <translation>%1 用於 add，不用於 %2</translation>
        </message>
        <message>
            <source>--json goes with list, not with add</source>
            <translation>--json 用於 list，不用於 add</translation>
        </message>
        <message>
            <source>add needs a NAME after --gregorian M-D</source>
            <translation>add 在 --gregorian M-D 之後需要 NAME</translation>
        </message>
        <message>
            <source>add needs a day and a NAME: [L|閏]M-D NAME (or --gregorian M-D NAME)</source>
            <translation>add 需要日子和 NAME：[L|閏]M-D NAME（或 --gregorian M-D NAME）</translation>
        </message>
        <message>
            <source>the NAME is empty</source>
            <translation>NAME 是空的</translation>
        </message>
        <message>
            <source>the NAME %1 is not text: UTF-8 without control characters</source>
            <translation>NAME %1 不是文字：應為不含控制字元的 UTF-8</translation>
        </message>
        <message>
            <source>reminder %1 is outside %2..%3 days</source>
            <translation>提醒 %1 不在 %2..%3 天之內</translation>
        </message>
        <message>
            <source>%1 is not a number of days</source>
            <translation>%1 不是天數</translation>
        </message>
        <message>
            <source>the note %1 is not text: UTF-8 without control characters</source>
            <translation>備註 %1 不是文字：應為不含控制字元的 UTF-8</translation>
        </message>
        <message>
            <source>the day could not be added</source>
            <translation>無法加入這個日子</translation>
        </message>
        <message>
            <source>--json goes with list, not with remove</source>
            <translation>--json 用於 list，不用於 remove</translation>
        </message>
        <message>
            <source>remove needs the UID or the NAME of a day</source>
            <translation>remove 需要日子的 UID 或 NAME</translation>
        </message>
        <message>
            <source>no day has the UID or the NAME %1</source>
            <translation>沒有 UID 或 NAME 為 %1 的日子</translation>
        </message>
        <message>
            <source>%1 names %2 days: %3; give the UID of one</source>
            <translation>名為 %1 的日子有 %2 個：%3；請給出其中一個的 UID</translation>
        </message>
        <message>
            <source>missing what to do: list, add or remove</source>
            <translation>缺少要做的事：list、add 或 remove</translation>
        </message>
        <message>
            <source>unknown %1: expected list, add or remove</source>
            <translation>未知的 %1：應為 list、add 或 remove</translation>
        </message>
        <message>
            <source>your own days, lunar birthdays and memorial days, kept in a file</source>
            <translation>你自己的日子，農曆生日和忌日，保存在檔案中</translation>
        </message>
    </context>
    <context>
        <name>cli/FestivalsCommand</name>
        <message>
            <source>Prints the traditional festivals whose date falls in the year (1..2100), one
a line in date order, the date and the name separated by a tab:

  2025-10-06	中秋節

The lunar festivals fall on their day of an ordinary month, never of a leap
month: 春節 1/1, 元宵節 1/15, 龍抬頭 2/2, 上巳節 3/3, 端午節 5/5, 七夕 7/7,
中元節 7/15, 中秋節 8/15, 重陽節 9/9, 寒衣節 10/1, 下元節 10/15, 臘八節 12/8,
小年 12/23, and 除夕 on the last day before 正月初一. 寒食節 is the day before
the 清明 term day, 清明節 and 冬至節 the term days themselves. Two festivals of
one day keep that order.

Without arguments: the current year. In early years where the lunar table
gives some dates no lunar date, their festivals are simply absent.
</source>
            <translation>列出該年（1..2100）日期落在年內的傳統節日，依日期每行一個，日期與
名稱以 tab 分隔：

  2025-10-06	中秋節

農曆節日落在平月的那一天，從不落在閏月：春節 1/1、元宵節 1/15、
龍抬頭 2/2、上巳節 3/3、端午節 5/5、七夕 7/7、中元節 7/15、中秋節 8/15、
重陽節 9/9、寒衣節 10/1、下元節 10/15、臘八節 12/8、小年 12/23，除夕
則是正月初一的前一天。寒食節是清明節氣的前一天，清明節和冬至節就是
節氣當天。同一天的兩個節日保持上述次序。

未給引數：今年。早年農曆表有些日期沒有農曆日期，那些節日便不列出。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"date", "name", "index", "holiday"}, in the same order, the index 0..16 naming the festival in every language (春節 0, 中秋節 7), the holiday being the day's place in the official schedule of days off {status, name, index}, or null</source>
            <translation>改為輸出一份 JSON：依同樣次序的 {"date", "name", "index", "holiday"} 陣列；index 0..16 在各語言中指同一節日（春節 0，中秋節 7），holiday 為當天在放假安排中的狀態 {status, name, index}，或 null</translation>
        </message>
        <message>
            <source>this year lies outside the lunar table's years 1..2100</source>
            <translation>今年不在農曆表的年份 1..2100 之內</translation>
        </message>
        <message>
            <source>the year's traditional festivals</source>
            <translation>一年中的傳統節日</translation>
        </message>
    </context>
    <context>
        <name>cli/HolidayImport</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>無法寫入 %1：%2</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>無法讀取 %1：%2</translation>
        </message>
        <message>
            <source>larger than a schedule file can be (1 MiB)</source>
            <translation>超過放假安排檔案的上限（1 MiB）</translation>
        </message>
        <message>
            <source>cannot make the folder %1: %2</source>
            <translation>無法建立資料夾 %1：%2</translation>
        </message>
        <message>
            <source>cannot lock %1: %2</source>
            <translation>無法鎖定 %1：%2</translation>
        </message>
        <message>
            <source>cannot keep %1: %2</source>
            <translation>無法保留 %1：%2</translation>
        </message>
    </context>
    <context>
        <name>cli/HolidaysCommand</name>
        <message>
            <source>Prints the official schedule of days off of a year, this year's without
YYYY: one line for each day the year's notice lists, the date, 休 for a day
off or 班 for a make-up working day, and the holiday, separated by tabs:

  2026-10-01	休	國慶節
  2026-10-10	班	國慶節

Days that follow the ordinary week are not listed. A notice may list days of
the year before (the 2007 notice's 2006-12-30). A year without a schedule
prints nothing and says so in one line on stderr; the exit status is 0.

The schedule is read from files YYYY.json of the region's folder
yuelin/holidays/REGION/ under $XDG_DATA_HOME (~/.local/share), then under
each of $XDG_DATA_DIRS, then beside the program; a user's file replaces the
shipped file of its year, and a malformed file is skipped with one line on
stderr. The region is --region, else YUELIN_REGION, else the locale's
country (LC_ALL, LC_TIME, LANG; the C locale's is cn).
</source>
            <translation>列出一年的官方放假安排，未給 YYYY 則為今年：該年通知列出的每一天
一行，依次為日期、休（休息日）或班（補班），以及假日名稱，以 tab
分隔：

  2026-10-01	休	國慶節
  2026-10-10	班	國慶節

依平常星期作息的日子不列出。通知可能列出前一年的日子（2007 年的
通知列有 2006-12-30）。沒有放假安排的年份不輸出任何內容，並在 stderr
以一行說明；結束狀態為 0。

放假安排讀自地區資料夾 yuelin/holidays/REGION/ 中的 YYYY.json 檔案，
依次在 $XDG_DATA_HOME（~/.local/share）、$XDG_DATA_DIRS 的各資料夾，
以及程式旁邊尋找；使用者的檔案取代同年的內附檔案，格式錯誤的檔案
會被略過，並在 stderr 以一行說明。地區為 --region，否則 YUELIN_REGION，
否則語言環境的國家（LC_ALL、LC_TIME、LANG；C 語言環境為 cn）。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"date", "status", "holiday", "index"}, the status "off" or "work", the index 0..6 naming the holiday in every language (元旦 0, 國慶節 6), or null for a name as the file writes it</source>
            <translation>改為輸出一份 JSON：{"date", "status", "holiday", "index"} 陣列，status 為 "off" 或 "work"，index 0..6 在各語言中指同一假日（元旦 0，國慶節 6），檔案自訂的名稱則為 null</translation>
        </message>
        <message>
            <source>the next block of days off, the first that starts today or later, instead of a year</source>
            <translation>改為列出下一段假期，即今天或之後開始的第一段</translation>
        </message>
        <message>
            <source>checks a schedule file and copies it into the user's folder as YYYY.json, keeping the file it replaces as YYYY.json.bak; a malformed or unreadable file is refused (exit status 2) and nothing changes</source>
            <translation>檢查放假安排檔案，並複製到使用者資料夾成為 YYYY.json，被取代的檔案保留為 YYYY.json.bak；格式錯誤或無法讀取的檔案會被拒絕（結束狀態 2），一切保持原樣</translation>
        </message>
        <message>
            <source>--import takes no year: the file's "year" says it</source>
            <translation>--import 不接受年份：由檔案的 "year" 指明</translation>
        </message>
        <message>
            <source>%1 does not go with --import</source>
            <translation>%1 不能與 --import 同用</translation>
        </message>
        <message>
            <source>--import takes one file at a time</source>
            <translation>--import 一次只接受一個檔案</translation>
        </message>
        <message>
            <source>no region to import into (--region none, or a locale without a country): give --region</source>
            <translation>沒有可匯入的地區（--region none，或語言環境未指明國家）：請給 --region</translation>
        </message>
        <message>
            <source>no folder of the user's: neither XDG_DATA_HOME nor HOME is set</source>
            <translation>沒有使用者資料夾：XDG_DATA_HOME 與 HOME 都未設定</translation>
        </message>
        <message>
            <source>imported the schedule of %1 into %2</source>
            <translation>已將 %1 年的放假安排匯入 %2</translation>
        </message>
        <message>
            <source>the file it replaces is kept as %1</source>
            <translation>被取代的檔案保留為 %1</translation>
        </message>
        <message>
            <source>--next takes no year</source>
            <translation>--next 不接受年份</translation>
        </message>
        <message>
            <source>no days off from %1 on in the schedule of region %2</source>
            <translation>地區 %2 的放假安排中，%1 起沒有假期</translation>
        </message>
        <message>
            <source>no days off from %1 on in the schedule of region %2, whose last year is %3</source>
            <translation>地區 %2 的放假安排中，%1 起沒有假期，其最後一年是 %3</translation>
        </message>
        <message>
            <source>%1 (add one with 'yuelin-cli holidays --import FILE')</source>
            <translation>%1（可用 'yuelin-cli holidays --import FILE' 加入）</translation>
        </message>
        <message>
            <source>the official schedule of days off (休, 班)</source>
            <translation>官方放假安排（休、班）</translation>
        </message>
    </context>
    <context>
        <name>cli/IcsCommand</name>
        <message>
            <source>Writes an iCalendar file (RFC 5545) for GNOME Calendar, Thunderbird, Google
Calendar, khal and the like to import:

  yuelin-cli ics --years 2025-2030 --anniversary L4-10:阿公生日 &gt; yuelin.ics

Without --festivals, --terms, --lunar-days, --anniversary, --mine or
--holidays the file holds the festivals and the terms.

An anniversary gives one all-day event for every lunar year whose date falls
in the years asked for:
  - Day 30 in a month that has only 29 days falls on the 29th.
  - A leap-month anniversary falls in the ordinary month of the same number
    in years without that leap month.
  - An ordinary-month anniversary always stays in the ordinary month, also in
    years that have a leap month of that number.
Calendars cannot repeat an event by the lunar calendar themselves (RFC 7529's
RSCALE, which most ignore), so each year's date is written out.

--mine adds the days kept with 'yuelin-cli days' (lunar or Gregorian, from
the year each was added in) the same way, each with its note and its
reminder; a day given by --anniversary too is written once, with the same
UID. A file of days that cannot be read wholly is refused (exit status 2).

--holidays adds the official schedule of days off, from the files the window
reads for the region:
  - each block of days off in a row is one all-day event, with CATEGORIES 休假:
    "國慶節 休假 (7 天)";
  - each make-up working day is one, with CATEGORIES 補班: "補班 (國慶節)".
A year without a schedule file gets no such events, and a line on stderr says
so.

Events never mark you busy, and each keeps its UID from run to run, so that
importing a newer file replaces events instead of doubling them. DTSTAMP is
SOURCE_DATE_EPOCH when set, else the current time. Years are the calendar's
(Julian up to 1582-10-04); the file gives every day its Gregorian date, as
iCalendar counts, and leaves out the two days of year 1 before that count.

The calendar's words are in the language chosen (--lang, else the
environment's), which each SUMMARY and DESCRIPTION states:
SUMMARY;LANGUAGE=zh-Hant:中秋節. An anniversary's NAME stays as written.
</source>
            <translation>寫出一個 iCalendar 檔案（RFC 5545），供 GNOME 日曆、Thunderbird、
Google 日曆、khal 等匯入：

  yuelin-cli ics --years 2025-2030 --anniversary L4-10:阿公生日 &gt; yuelin.ics

未給 --festivals、--terms、--lunar-days、--anniversary、--mine 或
--holidays 時，檔案包含節日和節氣。

紀念日在所要求的年份內，每個日期落入的農曆年各產生一個全天事件：
  - 只有 29 天的月份中的三十日，落在廿九。
  - 閏月的紀念日，在沒有該閏月的年份落在同號的平月。
  - 平月的紀念日總是留在平月，在有同號閏月的年份也一樣。
日曆程式自己無法按農曆重複事件（RFC 7529 的 RSCALE，多數程式不理會），
所以每年的日期都逐一寫出。

--mine 以同樣方式加入用 'yuelin-cli days' 保存的日子（農曆或公曆，從各自
加入的那一年起），各帶其備註和提醒；也以 --anniversary 給出的日子只寫一次，
UID 相同。無法完整讀取的日子檔案會被拒絕（結束狀態 2）。

--holidays 加入官方放假安排，取自視窗為該地區讀取的檔案：
  - 每段連續的休息日為一個全天事件，CATEGORIES 為 休假：
    「國慶節 休假 (7 天)」；
  - 每個補班日各為一個，CATEGORIES 為 補班：「補班 (國慶節)」。
沒有放假安排檔案的年份沒有這類事件，並在 stderr 以一行說明。

事件從不把你標為忙碌，每個事件的 UID 每次執行都相同，因此匯入較新的
檔案會取代事件而不會重複。DTSTAMP 在設定了 SOURCE_DATE_EPOCH 時取其值，
否則為目前時間。年份是曆法的年份（1582-10-04 以前為儒略曆）；檔案按
iCalendar 的算法給每一天格里曆日期，並略去 1 年在此算法之前的兩天。

曆法的文字使用所選的語言（--lang，否則依環境），每個 SUMMARY 和
DESCRIPTION 都標明語言：SUMMARY;LANGUAGE=zh-Hant:中秋節。紀念日的
NAME 保持原樣。
</translation>
        </message>
        <message>
            <source>the years 1..2100 to cover; this year and the next without it</source>
            <translation>涵蓋的年份，1..2100；未給則為今年和明年</translation>
        </message>
        <message>
            <source>the festivals of 'yuelin-cli festivals', all day</source>
            <translation>'yuelin-cli festivals' 的節日，全天</translation>
        </message>
        <message>
            <source>the 24 solar terms at their minute, in UTC, with the Beijing time (UTC+8) in the description</source>
            <translation>二十四節氣，精確到分鐘，以 UTC 表示，描述中附北京時間（UTC+8）</translation>
        </message>
        <message>
            <source>every day's lunar date (冬月初八, 閏四月初一), all day</source>
            <translation>每天的農曆日期（冬月初八、閏四月初一），全天</translation>
        </message>
        <message>
            <source>a lunar birthday or memorial day, NAME on lunar month M (1..12, L or 閏 before it for a leap month), day D (1..30); may be given again for more</source>
            <translation>農曆生日或紀念日：農曆 M 月（1..12，閏月前加 L 或 閏）D 日（1..30）的 NAME；可重複給出多個</translation>
        </message>
        <message>
            <source>your own days, kept with 'yuelin-cli days', all day on each of their dates, with their reminders</source>
            <translation>你自己用 'yuelin-cli days' 保存的日子，每個日期一個全天事件，帶有提醒</translation>
        </message>
        <message>
            <source>the official days off, a block of them as one event, and the make-up working days</source>
            <translation>官方假期（連續的假日為一個事件）及補班日</translation>
        </message>
        <message>
            <source>the same as --lang zh-Hans: the calendar's names in simplified characters (中秋节, 惊蛰, 闰四月); NAMEs stay as written</source>
            <translation>等同 --lang zh-Hans：曆法名稱用簡體字（中秋节、惊蛰、闰四月）；NAME 保持原樣</translation>
        </message>
        <message>
            <source>%1 is not a year or years FIRST-LAST</source>
            <translation>%1 不是年份，也不是 FIRST-LAST 年份範圍</translation>
        </message>
        <message>
            <source>years %1 run backwards: the last comes before the first</source>
            <translation>年份 %1 顛倒了：最後一年在第一年之前</translation>
        </message>
        <message>
            <source>SOURCE_DATE_EPOCH %1 is not a time: expected seconds since 1970-01-01 UTC</source>
            <translation>SOURCE_DATE_EPOCH %1 不是時間：應為自 1970-01-01 UTC 起的秒數</translation>
        </message>
        <message>
            <source>no official holidays: the holiday region is none (--region, YUELIN_REGION, or a locale without a territory)</source>
            <translation>沒有官方假期：假期地區為 none（--region、YUELIN_REGION，或語言環境未指明地區）</translation>
        </message>
        <message>
            <source>no official holiday schedule for %1 (region %2)</source>
            <translation>沒有 %1 年的官方放假安排（地區 %2）</translation>
        </message>
        <message>
            <source>unexpected argument %1: the years are given with --years</source>
            <translation>多餘的引數 %1：年份請用 --years 給出</translation>
        </message>
        <message>
            <source>this year lies outside the lunar table's years 1..2100: give --years</source>
            <translation>今年不在農曆表的年份 1..2100 之內：請給 --years</translation>
        </message>
        <message>
            <source>--file goes with --mine</source>
            <translation>--file 要和 --mine 一起用</translation>
        </message>
        <message>
            <source>no days of your own in %1 (add one with 'yuelin-cli days add')</source>
            <translation>%1 中沒有你自己的日子（用 'yuelin-cli days add' 加入）</translation>
        </message>
        <message>
            <source>an iCalendar file of festivals, terms, lunar days, anniversaries and days off</source>
            <translation>節日、節氣、農曆日期、紀念日和假期的 iCalendar 檔案</translation>
        </message>
    </context>
    <context>
        <name>cli/IcsFeed</name>
        <message>
            <source>Official days off</source>
            <translation>放假安排</translation>
        </message>
    </context>
    <context>
        <name>cli/LunarAnniversary</name>
        <message>
            <source>anniversary %1 has no ':' before its name: expected M-D:NAME</source>
            <translation>紀念日 %1 的名稱前沒有 ':'：應為 M-D:NAME</translation>
        </message>
        <message>
            <source>anniversary %1 is not M-D:NAME (e.g. L4-10:阿公生日)</source>
            <translation>紀念日 %1 不是 M-D:NAME 形式（例如 L4-10:阿公生日）</translation>
        </message>
        <message>
            <source>anniversary month %1 is outside %2..%3</source>
            <translation>紀念日的月份 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>anniversary day %1 is outside %2..%3</source>
            <translation>紀念日的日 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>anniversary %1 has no name after its ':'</source>
            <translation>紀念日 %1 的 ':' 之後沒有名稱</translation>
        </message>
        <message>
            <source>the name of anniversary %1 is not UTF-8 text</source>
            <translation>紀念日 %1 的名稱不是 UTF-8 文字</translation>
        </message>
        <message>
            <source>%1 is not a lunar day: expected [L|閏]M-D (e.g. 8-15, L6-1)</source>
            <translation>%1 不是農曆日子：應為 [L|閏]M-D（例如 8-15、L6-1）</translation>
        </message>
        <message>
            <source>%1 is not a day of the year: expected M-D (e.g. 2-29)</source>
            <translation>%1 不是一年中的日子：應為 M-D（例如 2-29）</translation>
        </message>
        <message>
            <source>month %1 is outside %2..%3</source>
            <translation>月份 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>day %1 is outside %2..%3</source>
            <translation>日 %1 不在 %2..%3 之內</translation>
        </message>
        <message>
            <source>no lunar year of %1..%2 has a leap month %3</source>
            <translation>%1..%2 年的農曆沒有閏 %3 月</translation>
        </message>
    </context>
    <context>
        <name>cli/LunarCommand</name>
        <message>
            <source>Prints the lunar date of a date of the years 1..2100: the lunar year, month
and day, "leap" for a leap month, then a tab and the date in words:

  2023 2 1 leap	癸卯(兔)年閏二月初一

The part before the tab is what 'yuelin-cli solar' takes back:
  yuelin-cli solar $(yuelin-cli lunar 2023-03-22 | cut -f1)
</source>
            <translation>列出 1..2100 年中某日的農曆日期：農曆年、月、日，閏月加 "leap"，
然後是 tab 和以文字寫出的日期：

  2023 2 1 leap	癸卯(兔)年閏二月初一

tab 之前的部分正是 'yuelin-cli solar' 接受的引數：
  yuelin-cli solar $(yuelin-cli lunar 2023-03-22 | cut -f1)
</translation>
        </message>
        <message>
            <source>the day in full as one JSON document: the date and weekday (0 = Sunday), the lunar date {year, month, day, leap, text, ganzhi}, the Gan-Zhi {year, month, day} (the year's turning at 立春, the lunar year's at the new year), the animal, the solar term and its time (or null), the festivals, the day's place in the official schedule of days off {status, name} (or null) and the day's description, one fact a line; each name with its index, the same in every language</source>
            <translation>以一份 JSON 輸出當天的全部資料：日期與星期（0 = 星期日）、農曆日期 {year, month, day, leap, text, ganzhi}、干支 {year, month, day}（年柱以立春為界，農曆年以春節為界）、生肖、節氣及其時刻（或 null）、節日、當天在放假安排中的狀態 {status, name}（或 null），以及每行一項的當天描述；每個名稱旁附有各語言相同的 index</translation>
        </message>
        <message>
            <source>expected a date, YYYY-MM-DD</source>
            <translation>應給出日期 YYYY-MM-DD</translation>
        </message>
        <message>
            <source>the lunar date of a date</source>
            <translation>日期的農曆日期</translation>
        </message>
    </context>
    <context>
        <name>cli/MonthCommand</name>
        <message>
            <source>Prints a month as a grid, Sunday first, as the window's month calendar
shows it: under each day number the day's solar term, or on the first day
of a lunar month the month's name (閏 before a leap month), or else the
lunar day (初一..三十); after 2100, outside the lunar table, only the terms.
A festival's name (see 'yuelin-cli festivals') takes the place of that text.
Today is marked: reverse video in colour, else [brackets] around its number.

Without arguments: the current month. With a year only: its twelve months.
Colour only when stdout is a terminal, and never with NO_COLOR set or
TERM=dumb. Days stand under their weekday as the calendar counts it (Julian
before the reform); 1582-10-05..14 never were and are left out. In English
the texts are the cells' short forms (15, 8th mo., Mid-Autumn), and one too
wide for its cell takes a second line.
</source>
            <translation>以格子列出一個月，星期日在前，如視窗的月曆所示：每個日子下方是
當天的節氣，或農曆月初一的月名（閏月前加閏），否則是農曆日
（初一..三十）；2100 年以後超出農曆表，只有節氣。節日名稱（見
'yuelin-cli festivals'）取代上述文字。今天有標記：彩色時為反白，
否則日子前後加 [方括號]。

未給引數：本月。只給年份：該年十二個月。只在 stdout 為終端機時
用彩色，設定了 NO_COLOR 或 TERM=dumb 時從不用。日子按曆法計算的
星期排列（改曆前為儒略曆）；1582-10-05..14 不存在，不列出。英文中
格子文字用短寫（15、8th mo.、Mid-Autumn），太寬的文字佔第二行。
</translation>
        </message>
        <message>
            <source>a month with lunar days and solar terms</source>
            <translation>附農曆日與節氣的月曆</translation>
        </message>
    </context>
    <context>
        <name>cli/MoonsCommand</name>
        <message>
            <source>Prints the year's new moons (朔) and full moons (望) in the order they fall,
one a line: the name, the date and the time (UTC+8) to the second:

  朔 2025-01-29 20:35:54

A new moon's day is the first of a lunar month. Without arguments: the
current year. Years -849..2100.
</source>
            <translation>依發生次序列出一年的朔（新月）和望（滿月），每行一個：名稱、日期，
以及精確到秒的時刻（UTC+8）：

  朔 2025-01-29 20:35:54

朔日是農曆月的初一。未給引數：今年。年份 -849..2100。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"phase" ("new" or "full"), "name", "date", "time"}, in the same order</source>
            <translation>改為輸出一份 JSON：依同樣次序的 {"phase"（"new" 或 "full"）, "name", "date", "time"} 陣列</translation>
        </message>
        <message>
            <source>this year lies outside the years -849..2100 of the table of the sky</source>
            <translation>今年不在天象表的年份 -849..2100 之內</translation>
        </message>
        <message>
            <source>the year's new and full moons and their moments</source>
            <translation>一年中的朔望及其時刻</translation>
        </message>
    </context>
    <context>
        <name>cli/Options</name>
        <message>
            <source>unknown option %1 (try 'yuelin-cli %2 --help')</source>
            <translation>未知的選項 %1（請看 'yuelin-cli %2 --help'）</translation>
        </message>
        <message>
            <source>option %1 takes no value</source>
            <translation>選項 %1 不接受值</translation>
        </message>
        <message>
            <source>option %1 needs a value</source>
            <translation>選項 %1 需要一個值</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>選項：</translation>
        </message>
        <message>
            <source>the region whose official schedule of days off marks the days, a country code in lower case (cn), instead of YUELIN_REGION or the locale's; none for no marks</source>
            <translation>以哪個地區的官方放假安排標示日子，小寫國家代碼（cn），取代 YUELIN_REGION 或語言環境的地區；none 表示不標示</translation>
        </message>
        <message>
            <source>the language, zh-Hant (Traditional Chinese), zh-Hans (Simplified Chinese) or en (English), instead of the one LANGUAGE, LC_ALL, LC_MESSAGES or LANG names</source>
            <translation>使用的語言：zh-Hant（繁體中文）、zh-Hans（簡體中文）或 en（英文），取代 LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 所指的語言</translation>
        </message>
        <message>
            <source>the file of days to read and change instead of $XDG_DATA_HOME/yuelin/days.ics (~/.local/share/yuelin/days.ics); its folder must exist</source>
            <translation>讀取和更改的日子檔案，取代 $XDG_DATA_HOME/yuelin/days.ics（~/.local/share/yuelin/days.ics）；其資料夾必須已存在</translation>
        </message>
    </context>
    <context>
        <name>cli/ReportCommand</name>
        <message>
            <source>Date: %1</source>
            <translation>陽曆：%1</translation>
        </message>
        <message>
            <source>Hour: %1</source>
            <translation>時：%1</translation>
        </message>
        <message>
            <source>Lunar date: %1</source>
            <translation>農曆：%1</translation>
        </message>
        <message>
            <source>Year: %1</source>
            <translation>年：%1</translation>
        </message>
        <message>
            <source>Month: %1</source>
            <translation>月：%1</translation>
        </message>
        <message>
            <source>Day: %1</source>
            <translation>日：%1</translation>
        </message>
        <message>
            <source>Hour's Gan-Zhi: %1</source>
            <translation>時辰干支：%1</translation>
        </message>
        <message>
            <source>Zodiac sign: %1</source>
            <translation>星座：%1</translation>
        </message>
        <message>
            <source>Solar term of the day: %1</source>
            <translation>本日節氣：%1</translation>
        </message>
        <message>
            <source>Lunar mansion: %1</source>
            <translation>二十八宿：%1</translation>
        </message>
        <message>
            <source>NaYin element: %1</source>
            <translation>納音五行：%1</translation>
        </message>
        <message>
            <source>Day officer: %1</source>
            <translation>十二建：%1</translation>
        </message>
        <message>
            <source>Fetus god: %1</source>
            <translation>每日胎神：%1</translation>
        </message>
        <message>
            <source>Dog days: %1, day %2</source>
            <translation>三伏：%1第 %2 天</translation>
        </message>
        <message>
            <source>Nines of winter: nine %1, day %2</source>
            <translation>數九：%1九第 %2 天</translation>
        </message>
        <message>
            <source>Plum rains: from %1 to %2</source>
            <translation>梅雨：%1入梅，%2出梅</translation>
        </message>
        <message>
            <source>Calendar day number: %1</source>
            <translation>公曆日數：%1</translation>
        </message>
        <message>
            <source>Standard day number: %1</source>
            <translation>等效標準日數：%1</translation>
        </message>
        <message>
            <source>Weekday number: %1</source>
            <translation>星期：%1</translation>
        </message>
        <message>
            <source>%1: %2, %3</source>
            <translation>%1：%2 %3</translation>
        </message>
        <message>
            <source>Prints the date report of the window's query page, line for line: the date,
the lunar date, the Gan-Zhi of year, month, day and hour, the day's signs,
the seasonal periods, the day counts and the year's solar terms.

Without arguments: today at the current hour. A date without an hour is
reported at hour 0. HOUR is 0..24, as the window's hour input takes it;
a larger hour is an error, not clamped, so that a script never gets the
report of an hour it did not ask for. The month and weekday names of the
first line come from the locale (LC_ALL, LC_TIME, LANG); the first line
ends in a carriage return, as in the window.

In Simplified Chinese and in English the report says the same facts one a
line, each after its label, and the year's terms one a line.
</source>
            <translation>逐行列出視窗查詢頁的日期報告：日期、農曆日期、年月日時的干支、
當天的星座、二十八宿、納音、十二建和胎神、季節時段、日數，以及該年的節氣。

未給引數：今天的目前時辰。只給日期則報告 0 時。HOUR 為 0..24，與
視窗的時辰輸入相同；更大的時數是錯誤，不會被截斷，所以指令稿不會
拿到它沒要求的時辰的報告。第一行的月份和星期名稱取自語言環境
（LC_ALL、LC_TIME、LANG）；第一行以回車結尾，與視窗相同。

簡體中文和英文的報告說同樣的事實，每行一項，各帶標籤，該年的節氣
也每行一個。
</translation>
        </message>
        <message>
            <source>one JSON document instead: {"date", "hour", "lines"}, the lines as an array, the first one without its carriage return</source>
            <translation>改為輸出一份 JSON：{"date", "hour", "lines"}，各行為一個陣列，第一行不帶回車</translation>
        </message>
        <message>
            <source>the date report of the window's query page</source>
            <translation>視窗查詢頁的日期報告</translation>
        </message>
    </context>
    <context>
        <name>cli/RunCli</name>
        <message>
            <source>Usage: yuelin-cli COMMAND [ARGUMENTS]

The Yuelin Chinese calendar on the command line: the same calendar and the
same date report as the window.

Commands:
</source>
            <translation>用法：yuelin-cli 命令 [引數]

命令列上的月曆：與視窗相同的曆法和相同的日期報告。

命令：
</translation>
        </message>
        <message>
            <source>
report, terms, moons, lunar, solar, festivals, today, holidays and days list
print JSON with --json, which may also stand before the command, as may
--region CODE (the region of the schedule of days off: cn, ..., or none) and
--lang TAG (zh-Hant, zh-Hans or en; else LANGUAGE, LC_ALL, LC_MESSAGES or
LANG chooses). Options may stand anywhere among a command's arguments; after
-- every word is an argument. 'yuelin-cli COMMAND --help' tells more of each.
Dates are of the years 1..9999, Julian up to 1582-10-04 and Gregorian from
1582-10-15; lunar dates of the years -849..2100. Output is UTF-8.

Exit status: 0 done; 2 bad input, or a file of days that cannot be read (one
line on stderr, nothing on stdout); 1 the output, an imported file or the file
of days could not be read or written; workday: 1 a day off.
</source>
            <translation>
report、terms、moons、lunar、solar、festivals、today、holidays 和 days list
加上 --json 即輸出 JSON；--json 也可以放在命令之前，--region CODE（放假
安排的地區：cn、……或 none）和 --lang TAG（zh-Hant、zh-Hans 或 en；否則由
LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 決定）也一樣。選項可放在命令引數中的
任何位置；-- 之後的每個字都是引數。'yuelin-cli 命令 --help' 說明各命令的詳情。
日期的年份為 1..9999，1582-10-04 以前用儒略曆，1582-10-15 起用格里曆；農曆
日期的年份為 -849..2100。輸出為 UTF-8。

結束狀態：0 完成；2 輸入錯誤，或無法讀取的日子檔案（stderr 一行，stdout 無
輸出）；1 無法寫入輸出、匯入的檔案，或無法讀寫日子檔案；workday：1 為休息日。
</translation>
        </message>
        <message>
            <source>unknown command %1 (try 'yuelin-cli --help')</source>
            <translation>未知的命令 %1（請看 'yuelin-cli --help'）</translation>
        </message>
        <message>
            <source>unknown option %1 (try 'yuelin-cli --help')</source>
            <translation>未知的選項 %1（請看 'yuelin-cli --help'）</translation>
        </message>
        <message>
            <source>missing a command (try 'yuelin-cli --help')</source>
            <translation>缺少命令（請看 'yuelin-cli --help'）</translation>
        </message>
    </context>
    <context>
        <name>cli/SolarCommand</name>
        <message>
            <source>Prints the date, YYYY-MM-DD, of a lunar date: LUNAR-YEAR of the lunar
table (-849..2100), MONTH 1..12, DAY 1..30, and the word leap for the leap
month of that number. A leap month the year does not have, or a day its
month does not have, is an error.
</source>
            <translation>列出農曆日期的日期 YYYY-MM-DD：LUNAR-YEAR 為農曆表的年份
（-849..2100），MONTH 為 1..12，DAY 為 1..30，閏月則加上 leap 一字。
該年沒有的閏月，或該月沒有的日子，都是錯誤。
</translation>
        </message>
        <message>
            <source>one JSON document instead: {"date": "YYYY-MM-DD"}</source>
            <translation>改為輸出一份 JSON：{"date": "YYYY-MM-DD"}</translation>
        </message>
        <message>
            <source>lunar date %1</source>
            <translation>農曆日期 %1</translation>
        </message>
        <message>
            <source>%1 does not exist: that month has 29 days</source>
            <translation>%1 不存在：該月只有 29 天</translation>
        </message>
        <message>
            <source>no day has the %1 in the lunar table</source>
            <translation>農曆表中沒有哪一天是%1</translation>
        </message>
        <message>
            <source>the date of a lunar date</source>
            <translation>農曆日期的日期</translation>
        </message>
    </context>
    <context>
        <name>cli/TermsCommand</name>
        <message>
            <source>Prints the year's 24 solar terms in calendar order, 小寒 first, one a line:
the name, the date and the local time (UTC+8) of the moment, as in the
report's term table:

  小寒 2024-01-06 04:49

Without arguments: the current year. A moment rounded to minute 60 shows as
the next hour (possibly 24:00, to stay on the day the calendar marks). In
early Julian years the first term falls in the December before the year.
</source>
            <translation>依曆法次序列出一年的二十四節氣，小寒在前，每行一個：名稱、日期，
以及時刻的當地時間（UTC+8），與報告的節氣表相同：

  小寒 2024-01-06 04:49

未給引數：今年。捨入到第 60 分的時刻顯示為下一個整點（可能是 24:00，
以留在曆法標記的那一天）。早期儒略曆年份的第一個節氣落在前一年的
十二月。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"name", "index", "date", "time"}, in the same order, the index 0..23 counting from 立春 in every language</source>
            <translation>改為輸出一份 JSON：依同樣次序的 {"name", "index", "date", "time"} 陣列，index 0..23 在各語言中都從立春數起</translation>
        </message>
        <message>
            <source>the year's 24 solar terms and their moments</source>
            <translation>一年的二十四節氣及其時刻</translation>
        </message>
    </context>
    <context>
        <name>cli/TodayCommand</name>
        <message>
            <source>Prints today's lunar date in one line, for a status bar: by default the
lunar month and day, then the solar term and the festivals when the day
has any ("八月十五 中秋節"). FORMAT takes these placeholders:

  %Y %m %d  the date: year, month, day (2025, 10, 06)
  %L        the lunar month and day (八月十五)
  %G        the lunar year's Gan-Zhi (乙巳)
  %A        the lunar year's animal (蛇)
  %T        the day's solar term, or nothing
  %F        the day's festivals joined by a space, or nothing
  %H        the day's place in the official schedule (國慶節 休息日,
            補班（國慶節）), or nothing on an ordinary day
  %%        a percent sign

Today is the local date; YUELIN_TODAY=YYYY-MM-DD in the environment, when
set and not empty, stands in for it (for tests and scripts). A day after
2100, past the lunar table, is an error. In English the parts of the line
and the festivals of %F are separated by a comma and a space.
</source>
            <translation>以一行列出今天的農曆日期，供狀態列使用：預設為農曆月日，當天有節氣
和節日時隨後列出（"八月十五 中秋節"）。FORMAT 接受以下佔位符：

  %Y %m %d  日期：年、月、日（2025、10、06）
  %L        農曆月日（八月十五）
  %G        農曆年的干支（乙巳）
  %A        農曆年的生肖（蛇）
  %T        當天的節氣，或無
  %F        當天的節日，以空格相連，或無
  %H        當天在官方放假安排中的狀態（國慶節 休息日、
            補班（國慶節）），平常日子則無
  %%        百分號

今天是本地日期；環境中的 YUELIN_TODAY=YYYY-MM-DD 若已設定且不為空，
則取而代之（供測試和指令稿使用）。2100 年以後的日子超出農曆表，是
錯誤。英文中這一行的各部分和 %F 的節日以逗號和空格分隔。
</translation>
        </message>
        <message>
            <source>the line made from FORMAT (above) instead; given twice, the last one counts</source>
            <translation>改用 FORMAT（見上）組成的一行；給了兩次則以最後一次為準</translation>
        </message>
        <message>
            <source>one line of JSON instead: {"text", "tooltip", "class"}, the text being the line above, the tooltip the day's description (date and weekday, lunar date, day Gan-Zhi, term and its time, festivals, the day off or make-up working day; one a line) and the class "holiday" on a day off, else "festival", "term" or "plain"</source>
            <translation>改為輸出一行 JSON：{"text", "tooltip", "class"}，text 為上述那一行，tooltip 為當天描述（日期與星期、農曆日期、日干支、節氣及其時刻、節日、休息日或補班；每行一項），class 在休息日為 "holiday"，否則為 "festival"、"term" 或 "plain"</translation>
        </message>
        <message>
            <source>the day in full as one JSON document instead, as 'yuelin-cli lunar --json' gives it</source>
            <translation>改為以一份 JSON 輸出當天的全部資料，與 'yuelin-cli lunar --json' 相同</translation>
        </message>
        <message>
            <source>YUELIN_TODAY: %1</source>
            <translation>YUELIN_TODAY：%1</translation>
        </message>
        <message>
            <source>--json and --waybar exclude each other</source>
            <translation>--json 與 --waybar 不能同用</translation>
        </message>
        <message>
            <source>--json and --format exclude each other</source>
            <translation>--json 與 --format 不能同用</translation>
        </message>
        <message>
            <source>today's lunar date, for a status bar</source>
            <translation>今天的農曆日期，供狀態列使用</translation>
        </message>
    </context>
    <context>
        <name>cli/TodayLine</name>
        <message>
            <source>the format is not UTF-8 text</source>
            <translation>格式不是 UTF-8 文字</translation>
        </message>
        <message>
            <source>the format ends in a lone '%' (write '%%' for a percent sign)</source>
            <translation>格式以單獨的 '%' 結尾（百分號請寫成 '%%'）</translation>
        </message>
        <message>
            <source>unknown placeholder %1 in the format (known: %2)</source>
            <translation>格式中有未知的佔位符 %1（可用的有：%2）</translation>
        </message>
    </context>
    <context>
        <name>cli/WorkdayCommand</name>
        <message>
            <source>Tells whether a day, today without YYYY-MM-DD, is a working day by the
official schedule of days off: prints 工作日 and exits with 0, or prints
休息日 and exits with 1. A holiday's day off names it, 休息日 (國慶節), and
so does a make-up working day on a weekend, 工作日 (補班 國慶節). For
scripts and cron:

  yuelin-cli workday &gt;/dev/null &amp;&amp; run-the-report

A day whose year has no schedule counts by the ordinary week, Monday to
Friday working, and one line on stderr says so. Bad input exits with 2.
The schedule is the one 'yuelin-cli holidays' lists.
</source>
            <translation>按官方放假安排說明某天（未給 YYYY-MM-DD 則為今天）是否工作日：
列出 工作日 並以 0 結束，或列出 休息日 並以 1 結束。假日的休息日會
寫出假日名稱，休息日 (國慶節)，週末的補班日也一樣，工作日 (補班 國慶節)。
供指令稿和 cron 使用：

  yuelin-cli workday &gt;/dev/null &amp;&amp; run-the-report

年份沒有放假安排的日子按平常星期計算，星期一至星期五為工作日，並在
stderr 以一行說明。輸入錯誤以 2 結束。放假安排就是 'yuelin-cli holidays'
列出的那一份。
</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>%1 (%2 for %3)</source>
            <translation>%1 (%2 %3)</translation>
        </message>
        <message>
            <source>%1: Monday to Friday count as working days</source>
            <translation>%1：星期一至星期五算作工作日</translation>
        </message>
        <message>
            <source>whether a day is a working day, as the exit status</source>
            <translation>某天是否工作日，以結束狀態回答</translation>
        </message>
    </context>
</TS>
