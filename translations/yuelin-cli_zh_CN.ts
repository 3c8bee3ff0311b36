<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>cli/CliArguments</name>
        <message>
            <source>%1 is not a date: expected YYYY-MM-DD</source>
            <translation>%1 不是日期：应为 YYYY-MM-DD</translation>
        </message>
        <message>
            <source>%1 does not exist: %2 has %3 days</source>
            <translation>%1 不存在：%2 只有 %3 天</translation>
        </message>
        <message>
            <source>%1 never was: the calendar reform went from 1582-10-04 to 1582-10-15</source>
            <translation>%1 不存在：1582 年改历，1582-10-04 之后是 1582-10-15</translation>
        </message>
        <message>
            <source>YUELIN_TODAY: %1</source>
            <translation>YUELIN_TODAY：%1</translation>
        </message>
        <message>
            <source>year %1 is outside %2..%3</source>
            <translation>年份 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not a year</source>
            <translation>%1 不是年份</translation>
        </message>
        <message>
            <source>month %1 is outside %2..%3</source>
            <translation>月份 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not a month: expected 1..12</source>
            <translation>%1 不是月份：应为 1..12</translation>
        </message>
        <message>
            <source>hour %1 is outside %2..%3</source>
            <translation>小时 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not an hour: expected 0..24</source>
            <translation>%1 不是小时：应为 0..24</translation>
        </message>
        <message>
            <source>expected LUNAR-YEAR MONTH DAY [leap]</source>
            <translation>应为 农历年 月 日 [leap]（LUNAR-YEAR MONTH DAY [leap]）</translation>
        </message>
        <message>
            <source>too many arguments: %1</source>
            <translation>参数太多：%1</translation>
        </message>
        <message>
            <source>lunar year %1 is outside %2..%3</source>
            <translation>农历年 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not a lunar year</source>
            <translation>%1 不是农历年</translation>
        </message>
        <message>
            <source>lunar month %1 is outside %2..%3</source>
            <translation>农历月 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not a lunar month: expected 1..12</source>
            <translation>%1 不是农历月：应为 1..12</translation>
        </message>
        <message>
            <source>lunar day %1 is outside %2..%3</source>
            <translation>农历日 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>%1 is not a lunar day: expected 1..30</source>
            <translation>%1 不是农历日：应为 1..30</translation>
        </message>
        <message>
            <source>expected 'leap' after the day, not %1</source>
            <translation>日之后应为 'leap'，而不是 %1</translation>
        </message>
        <message>
            <source>lunar year %1 has no leap month %2 (it has no leap month)</source>
            <translation>农历 %1 年没有闰 %2 月（该年没有闰月）</translation>
        </message>
        <message>
            <source>lunar year %1 has no leap month %2 (its leap month is %3)</source>
            <translation>农历 %1 年没有闰 %2 月（该年闰 %3 月）</translation>
        </message>
    </context>
    <context>
        <name>cli/CliDays</name>
        <message>
            <source>%1: %2; it is left as it is until it is fixed</source>
            <translation>%1：%2；在修正之前不会更改它</translation>
        </message>
        <message>
            <source>no folder of the user's for the days: neither XDG_DATA_HOME nor HOME is set (give --file)</source>
            <translation>没有存放日子的用户文件夹：XDG_DATA_HOME 和 HOME 都没有设置（请用 --file）</translation>
        </message>
        <message>
            <source>the folder %1 does not exist: %2</source>
            <translation>文件夹 %1 不存在：%2</translation>
        </message>
        <message>
            <source>cannot make the folder %1: %2</source>
            <translation>无法创建文件夹 %1：%2</translation>
        </message>
        <message>
            <source>cannot lock %1: %2; nothing was changed</source>
            <translation>无法锁定 %1：%2；没有任何更改</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>无法读取 %1：%2</translation>
        </message>
        <message>
            <source>cannot keep the previous version as %1: %2; nothing was changed</source>
            <translation>无法将上一版保留为 %1：%2；没有任何更改</translation>
        </message>
        <message>
            <source>cannot write %1: %2; the file is as it was</source>
            <translation>无法写入 %1：%2；文件维持原样</translation>
        </message>
        <message>
            <source>line %1 is not UTF-8 text</source>
            <translation>第 %1 行不是 UTF-8 文本</translation>
        </message>
        <message>
            <source>line %1 cannot be read: %2</source>
            <translation>第 %1 行无法读取：%2</translation>
        </message>
        <message>
            <source>line %1: BEGIN and END do not pair (%2)</source>
            <translation>第 %1 行：BEGIN 和 END 不成对（%2）</translation>
        </message>
        <message>
            <source>line %1: a day without %2</source>
            <translation>第 %1 行：日子没有 %2</translation>
        </message>
        <message>
            <source>line %1: %2 is no day of the years 1..9999</source>
            <translation>第 %1 行：%2 不是 1..9999 年中的一天</translation>
        </message>
        <message>
            <source>line %1: the calendar scale RSCALE=%2 is none that yuelin knows (CHINESE, GREGORIAN)</source>
            <translation>第 %1 行：yuelin 不认识历法 RSCALE=%2（只认识 CHINESE、GREGORIAN）</translation>
        </message>
        <message>
            <source>line %1: a rule yuelin cannot follow: %2</source>
            <translation>第 %1 行：yuelin 无法遵循的规则：%2</translation>
        </message>
        <message>
            <source>line %1: a second day with UID %2</source>
            <translation>第 %1 行：第二个 UID 为 %2 的日子</translation>
        </message>
        <message>
            <source>--file takes one file</source>
            <translation>--file 只接受一个文件</translation>
        </message>
        <message>
            <source>--file needs a file's path</source>
            <translation>--file 需要文件的路径</translation>
        </message>
        <message>
            <source>this run may not change the file of days</source>
            <translation>这次运行不得更改日子文件</translation>
        </message>
    </context>
    <context>
        <name>cli/CliHolidays</name>
        <message>
            <source>--region: %1 is not a region: expected a country code such as cn, or none</source>
            <translation>--region：%1 不是地区：应为国家代码（如 cn）或 none</translation>
        </message>
        <message>
            <source>no region for the schedule of days off (--region none, or a locale without a country)</source>
            <translation>没有放假安排的地区（--region none，或区域设置未指明国家）</translation>
        </message>
        <message>
            <source>no schedule of days off for %1 in region %2</source>
            <translation>地区 %2 没有 %1 年的放假安排</translation>
        </message>
    </context>
    <context>
        <name>cli/CliLanguage</name>
        <message>
            <source>--lang: %1 is not a language: expected zh-Hant, zh-Hans or en</source>
            <translation>--lang：%1 不是可用的语言：应为 zh-Hant、zh-Hans 或 en</translation>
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
            <translation>参数太多：%1</translation>
        </message>
        <message>
            <source>%1 lies outside the lunar table's years -849..2100</source>
            <translation>%1 不在农历表的年份 -849..2100 之内</translation>
        </message>
        <message>
            <source>the clock is outside the years 1..9999</source>
            <translation>系统时钟不在 1..9999 年之内</translation>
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
            <translation>保存你自己的日子──农历生日和忌日──在一个 iCalendar 文件中，窗口、命令行
和任何日历程序都能读取：

  yuelin-cli days add 8-15 媽媽生日 --remind 3
  yuelin-cli days add L6-1 阿公生日
  yuelin-cli days add --gregorian 2-29 小明生日
  yuelin-cli days list
  yuelin-cli days remove 阿公生日

list 列出各个日子，最近的在前，一行一个，以 tab 分隔：下一个日期、日子的
代号（8-15；闰月为 L6-1；公历日子为 G2-29）、日子的文字、名称、提前提醒的
天数（没有则为 -）和 UID。农历日子在 2100 年以后没有下一个日期（-）。

add 接受农历日子 [L|閏]M-D（月 1..12，日 1..30；闰月前加 L 或 閏）或
--gregorian M-D，接着是 NAME，并打印新日子的 UID。三十日在只有 29 天的
月份落在廿九；闰月的日子在没有该闰月的年份落在同号的平月；2 月 29 日在
平年落在 2 月 28 日。日子从今年的那一天起算。

remove 接受 UID 或 NAME，并打印所删除日子的 UID；多个日子同名时拒绝执行，
并列出它们。

文件为 $XDG_DATA_HOME/yuelin/days.ics（~/.local/share/yuelin/days.ics），
或 --file PATH。每次更改都完整写入一个新文件，再一次替换旧文件，并持有
days.ics.lock 上的锁，因此同时（在窗口中）做的更改都会保留；上一版保留为
days.ics~。更改没有动到的内容，以及其他程序写入文件的内容，都保持原样。
无法完整读取的文件（一行错误、未知的 RSCALE、yuelin 无法遵循的规则）
绝不会被更改：每个命令都拒绝它，退出状态为 2，并指出是哪一行。文件夹
不存在或只读，或磁盘已满，退出状态为 1，文件维持原样。
</translation>
        </message>
        <message>
            <source>list: one JSON document instead, an array of {"uid", "name", "calendar" ("lunar" or "gregorian"), "month", "day", "leap", "key", "text", "remind", "note", "first", "next", "days_until"}, null where there is none</source>
            <translation>list：改为输出一个 JSON 文档，内容是 {"uid", "name", "calendar"（"lunar" 或 "gregorian"）, "month", "day", "leap", "key", "text", "remind", "note", "first", "next", "days_until"} 的数组，没有的值为 null</translation>
        </message>
        <message>
            <source>add: a day of the Gregorian calendar instead of a lunar one</source>
            <translation>add：公历的日子，而不是农历的</translation>
        </message>
        <message>
            <source>add: a reminder N days before the day (0..365; 0 on the day)</source>
            <translation>add：在日子前 N 天提醒（0..365；0 为当天）</translation>
        </message>
        <message>
            <source>add: a note kept with the day</source>
            <translation>add：和日子一起保存的备注</translation>
        </message>
        <message>
            <source>%1 is given more than once</source>
            <translation>%1 给了不止一次</translation>
        </message>
        <message>
            <source>%1 goes with add, not with %2</source>
            <translation>%1 用于 add，不用于 %2</translation>
        </message>
        <message>
            <source>--json goes with list, not with add</source>
            <translation>--json 用于 list，不用于 add</translation>
        </message>
        <message>
            <source>add needs a NAME after --gregorian M-D</source>
            <translation>add 在 --gregorian M-D 之后需要 NAME</translation>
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
            <translation>NAME %1 不是文本：应为不含控制字符的 UTF-8</translation>
        </message>
        <message>
            <source>reminder %1 is outside %2..%3 days</source>
            <translation>提醒 %1 不在 %2..%3 天之内</translation>
        </message>
        <message>
            <source>%1 is not a number of days</source>
            <translation>%1 不是天数</translation>
        </message>
        <message>
            <source>the note %1 is not text: UTF-8 without control characters</source>
            <translation>备注 %1 不是文本：应为不含控制字符的 UTF-8</translation>
        </message>
        <message>
            <source>the day could not be added</source>
            <translation>无法加入这个日子</translation>
        </message>
        <message>
            <source>--json goes with list, not with remove</source>
            <translation>--json 用于 list，不用于 remove</translation>
        </message>
        <message>
            <source>remove needs the UID or the NAME of a day</source>
            <translation>remove 需要日子的 UID 或 NAME</translation>
        </message>
        <message>
            <source>no day has the UID or the NAME %1</source>
            <translation>没有 UID 或 NAME 为 %1 的日子</translation>
        </message>
        <message>
            <source>%1 names %2 days: %3; give the UID of one</source>
            <translation>名为 %1 的日子有 %2 个：%3；请给出其中一个的 UID</translation>
        </message>
        <message>
            <source>missing what to do: list, add or remove</source>
            <translation>缺少要做的事：list、add 或 remove</translation>
        </message>
        <message>
            <source>unknown %1: expected list, add or remove</source>
            <translation>未知的 %1：应为 list、add 或 remove</translation>
        </message>
        <message>
            <source>your own days, lunar birthdays and memorial days, kept in a file</source>
            <translation>你自己的日子，农历生日和忌日，保存在文件中</translation>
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
            <translation>列出该年（1..2100）日期落在年内的传统节日，按日期每行一个，日期与
名称以 tab 分隔：

  2025-10-06	中秋节

农历节日落在平月的那一天，从不落在闰月：春节 1/1、元宵节 1/15、
龙抬头 2/2、上巳节 3/3、端午节 5/5、七夕 7/7、中元节 7/15、中秋节 8/15、
重阳节 9/9、寒衣节 10/1、下元节 10/15、腊八节 12/8、小年 12/23，除夕
则是正月初一的前一天。寒食节是清明节气的前一天，清明节和冬至节就是
节气当天。同一天的两个节日保持上述次序。

未给参数：今年。早年农历表有些日期没有农历日期，那些节日便不列出。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"date", "name", "index", "holiday"}, in the same order, the index 0..16 naming the festival in every language (春節 0, 中秋節 7), the holiday being the day's place in the official schedule of days off {status, name, index}, or null</source>
            <translation>改为输出一份 JSON：按同样次序的 {"date", "name", "index", "holiday"} 数组；index 0..16 在各语言中指同一节日（春节 0，中秋节 7），holiday 为当天在放假安排中的状态 {status, name, index}，或 null</translation>
        </message>
        <message>
            <source>this year lies outside the lunar table's years 1..2100</source>
            <translation>今年不在农历表的年份 1..2100 之内</translation>
        </message>
        <message>
            <source>the year's traditional festivals</source>
            <translation>一年中的传统节日</translation>
        </message>
    </context>
    <context>
        <name>cli/HolidayImport</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
        <message>
            <source>cannot read %1: %2</source>
            <translation>无法读取 %1：%2</translation>
        </message>
        <message>
            <source>larger than a schedule file can be (1 MiB)</source>
            <translation>超过放假安排文件的上限（1 MiB）</translation>
        </message>
        <message>
            <source>cannot make the folder %1: %2</source>
            <translation>无法创建文件夹 %1：%2</translation>
        </message>
        <message>
            <source>cannot lock %1: %2</source>
            <translation>无法锁定 %1：%2</translation>
        </message>
        <message>
            <source>cannot keep %1: %2</source>
            <translation>无法保留 %1：%2</translation>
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
            <translation>列出一年的官方放假安排，未给出 YYYY 则为今年：该年通知列出的每一天
一行，依次为日期、休（休息日）或班（补班），以及假日名称，以 tab
分隔：

  2026-10-01	休	国庆节
  2026-10-10	班	国庆节

按平常星期作息的日子不列出。通知可能列出前一年的日子（2007 年的
通知列有 2006-12-30）。没有放假安排的年份不输出任何内容，并在 stderr
以一行说明；退出状态为 0。

放假安排读自地区文件夹 yuelin/holidays/REGION/ 中的 YYYY.json 文件，
依次在 $XDG_DATA_HOME（~/.local/share）、$XDG_DATA_DIRS 的各文件夹，
以及程序旁边查找；用户的文件替换同年的自带文件，格式错误的文件
会被跳过，并在 stderr 以一行说明。地区为 --region，否则 YUELIN_REGION，
否则区域设置的国家（LC_ALL、LC_TIME、LANG；C 区域设置为 cn）。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"date", "status", "holiday", "index"}, the status "off" or "work", the index 0..6 naming the holiday in every language (元旦 0, 國慶節 6), or null for a name as the file writes it</source>
            <translation>改为输出一份 JSON：{"date", "status", "holiday", "index"} 数组，status 为 "off" 或 "work"，index 0..6 在各语言中指同一假日（元旦 0，国庆节 6），文件自定的名称则为 null</translation>
        </message>
        <message>
            <source>the next block of days off, the first that starts today or later, instead of a year</source>
            <translation>改为列出下一段假期，即今天或之后开始的第一段</translation>
        </message>
        <message>
            <source>checks a schedule file and copies it into the user's folder as YYYY.json, keeping the file it replaces as YYYY.json.bak; a malformed or unreadable file is refused (exit status 2) and nothing changes</source>
            <translation>检查放假安排文件，并复制到用户文件夹成为 YYYY.json，被替换的文件保留为 YYYY.json.bak；格式错误或无法读取的文件会被拒绝（退出状态 2），一切保持原样</translation>
        </message>
        <message>
            <source>--import takes no year: the file's "year" says it</source>
            <translation>--import 不接受年份：由文件的 "year" 指明</translation>
        </message>
        <message>
            <source>%1 does not go with --import</source>
            <translation>%1 不能与 --import 同用</translation>
        </message>
        <message>
            <source>--import takes one file at a time</source>
            <translation>--import 一次只接受一个文件</translation>
        </message>
        <message>
            <source>no region to import into (--region none, or a locale without a country): give --region</source>
            <translation>没有可导入的地区（--region none，或区域设置未指明国家）：请给出 --region</translation>
        </message>
        <message>
            <source>no folder of the user's: neither XDG_DATA_HOME nor HOME is set</source>
            <translation>没有用户文件夹：XDG_DATA_HOME 和 HOME 都未设置</translation>
        </message>
        <message>
            <source>imported the schedule of %1 into %2</source>
            <translation>已将 %1 年的放假安排导入 %2</translation>
        </message>
        <message>
            <source>the file it replaces is kept as %1</source>
            <translation>被替换的文件保留为 %1</translation>
        </message>
        <message>
            <source>--next takes no year</source>
            <translation>--next 不接受年份</translation>
        </message>
        <message>
            <source>no days off from %1 on in the schedule of region %2</source>
            <translation>地区 %2 的放假安排中，%1 起没有假期</translation>
        </message>
        <message>
            <source>no days off from %1 on in the schedule of region %2, whose last year is %3</source>
            <translation>地区 %2 的放假安排中，%1 起没有假期，其最后一年是 %3</translation>
        </message>
        <message>
            <source>%1 (add one with 'yuelin-cli holidays --import FILE')</source>
            <translation>%1（可用 'yuelin-cli holidays --import FILE' 添加）</translation>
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
            <translation>写出一个 iCalendar 文件（RFC 5545），供 GNOME 日历、Thunderbird、
Google 日历、khal 等导入：

  yuelin-cli ics --years 2025-2030 --anniversary L4-10:阿公生日 &gt; yuelin.ics

未给出 --festivals、--terms、--lunar-days、--anniversary、--mine 或
--holidays 时，文件包含节日和节气。

纪念日在所要求的年份内，每个日期落入的农历年各产生一个全天事件：
  - 只有 29 天的月份中的三十日，落在廿九。
  - 闰月的纪念日，在没有该闰月的年份落在同号的平月。
  - 平月的纪念日总是留在平月，在有同号闰月的年份也一样。
日历程序自己无法按农历重复事件（RFC 7529 的 RSCALE，多数程序不理会），
所以每年的日期都逐一写出。

--mine 以同样方式加入用 'yuelin-cli days' 保存的日子（农历或公历，从各自
加入的那一年起），各带其备注和提醒；也以 --anniversary 给出的日子只写一次，
UID 相同。无法完整读取的日子文件会被拒绝（退出状态 2）。

--holidays 加入官方放假安排，取自窗口为该地区读取的文件：
  - 每段连续的休息日为一个全天事件，CATEGORIES 为 休假：
    “国庆节 休假 (7 天)”；
  - 每个补班日各为一个，CATEGORIES 为 补班：“补班 (国庆节)”。
没有放假安排文件的年份没有这类事件，并在 stderr 以一行说明。

事件从不把你标为忙碌，每个事件的 UID 每次运行都相同，因此导入较新的
文件会替换事件而不会重复。DTSTAMP 在设置了 SOURCE_DATE_EPOCH 时取其值，
否则为当前时间。年份是历法的年份（1582-10-04 以前为儒略历）；文件按
iCalendar 的算法给每一天格里历日期，并略去 1 年在此算法之前的两天。

历法的文字使用所选的语言（--lang，否则依环境），每个 SUMMARY 和
DESCRIPTION 都标明语言：SUMMARY;LANGUAGE=zh-Hans:中秋节。纪念日的
NAME 保持原样。
</translation>
        </message>
        <message>
            <source>the years 1..2100 to cover; this year and the next without it</source>
            <translation>涵盖的年份，1..2100；未给出则为今年和明年</translation>
        </message>
        <message>
            <source>the festivals of 'yuelin-cli festivals', all day</source>
            <translation>'yuelin-cli festivals' 的节日，全天</translation>
        </message>
        <message>
            <source>the 24 solar terms at their minute, in UTC, with the Beijing time (UTC+8) in the description</source>
            <translation>二十四节气，精确到分钟，以 UTC 表示，描述中附北京时间（UTC+8）</translation>
        </message>
        <message>
            <source>every day's lunar date (冬月初八, 閏四月初一), all day</source>
            <translation>每天的农历日期（冬月初八、闰四月初一），全天</translation>
        </message>
        <message>
            <source>a lunar birthday or memorial day, NAME on lunar month M (1..12, L or 閏 before it for a leap month), day D (1..30); may be given again for more</source>
            <translation>农历生日或纪念日：农历 M 月（1..12，闰月前加 L 或 閏）D 日（1..30）的 NAME；可重复给出多个</translation>
        </message>
        <message>
            <source>your own days, kept with 'yuelin-cli days', all day on each of their dates, with their reminders</source>
            <translation>你自己用 'yuelin-cli days' 保存的日子，每个日期一个全天事件，带有提醒</translation>
        </message>
        <message>
            <source>the official days off, a block of them as one event, and the make-up working days</source>
            <translation>官方假期（连续的假日为一个事件）及补班日</translation>
        </message>
        <message>
            <source>the same as --lang zh-Hans: the calendar's names in simplified characters (中秋节, 惊蛰, 闰四月); NAMEs stay as written</source>
            <translation>等同 --lang zh-Hans：历法名称用简体字（中秋节、惊蛰、闰四月）；NAME 保持原样</translation>
        </message>
        <message>
            <source>%1 is not a year or years FIRST-LAST</source>
            <translation>%1 不是年份，也不是 FIRST-LAST 年份范围</translation>
        </message>
        <message>
            <source>years %1 run backwards: the last comes before the first</source>
            <translation>年份 %1 颠倒了：最后一年在第一年之前</translation>
        </message>
        <message>
            <source>SOURCE_DATE_EPOCH %1 is not a time: expected seconds since 1970-01-01 UTC</source>
            <translation>SOURCE_DATE_EPOCH %1 不是时间：应为自 1970-01-01 UTC 起的秒数</translation>
        </message>
        <message>
            <source>no official holidays: the holiday region is none (--region, YUELIN_REGION, or a locale without a territory)</source>
            <translation>没有官方假期：假期地区为 none（--region、YUELIN_REGION，或区域设置未指明地区）</translation>
        </message>
        <message>
            <source>no official holiday schedule for %1 (region %2)</source>
            <translation>没有 %1 年的官方放假安排（地区 %2）</translation>
        </message>
        <message>
            <source>unexpected argument %1: the years are given with --years</source>
            <translation>多余的参数 %1：年份请用 --years 给出</translation>
        </message>
        <message>
            <source>this year lies outside the lunar table's years 1..2100: give --years</source>
            <translation>今年不在农历表的年份 1..2100 之内：请给出 --years</translation>
        </message>
        <message>
            <source>--file goes with --mine</source>
            <translation>--file 要和 --mine 一起用</translation>
        </message>
        <message>
            <source>no days of your own in %1 (add one with 'yuelin-cli days add')</source>
            <translation>%1 中没有你自己的日子（用 'yuelin-cli days add' 加入）</translation>
        </message>
        <message>
            <source>an iCalendar file of festivals, terms, lunar days, anniversaries and days off</source>
            <translation>节日、节气、农历日期、纪念日和假期的 iCalendar 文件</translation>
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
            <translation>纪念日 %1 的名称前没有 ':'：应为 M-D:NAME</translation>
        </message>
        <message>
            <source>anniversary %1 is not M-D:NAME (e.g. L4-10:阿公生日)</source>
            <translation>纪念日 %1 不是 M-D:NAME 形式（例如 L4-10:阿公生日）</translation>
        </message>
        <message>
            <source>anniversary month %1 is outside %2..%3</source>
            <translation>纪念日的月份 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>anniversary day %1 is outside %2..%3</source>
            <translation>纪念日的日 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>anniversary %1 has no name after its ':'</source>
            <translation>纪念日 %1 的 ':' 之后没有名称</translation>
        </message>
        <message>
            <source>the name of anniversary %1 is not UTF-8 text</source>
            <translation>纪念日 %1 的名称不是 UTF-8 文本</translation>
        </message>
        <message>
            <source>%1 is not a lunar day: expected [L|閏]M-D (e.g. 8-15, L6-1)</source>
            <translation>%1 不是农历日子：应为 [L|閏]M-D（例如 8-15、L6-1）</translation>
        </message>
        <message>
            <source>%1 is not a day of the year: expected M-D (e.g. 2-29)</source>
            <translation>%1 不是一年中的日子：应为 M-D（例如 2-29）</translation>
        </message>
        <message>
            <source>month %1 is outside %2..%3</source>
            <translation>月份 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>day %1 is outside %2..%3</source>
            <translation>日 %1 不在 %2..%3 之内</translation>
        </message>
        <message>
            <source>no lunar year of %1..%2 has a leap month %3</source>
            <translation>%1..%2 年的农历没有闰 %3 月</translation>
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
            <translation>列出 1..2100 年中某日的农历日期：农历年、月、日，闰月加 "leap"，
然后是 tab 和以文字写出的日期：

  2023 2 1 leap	癸卯(兔)年闰二月初一

tab 之前的部分正是 'yuelin-cli solar' 接受的参数：
  yuelin-cli solar $(yuelin-cli lunar 2023-03-22 | cut -f1)
</translation>
        </message>
        <message>
            <source>the day in full as one JSON document: the date and weekday (0 = Sunday), the lunar date {year, month, day, leap, text, ganzhi}, the Gan-Zhi {year, month, day} (the year's turning at 立春, the lunar year's at the new year), the animal, the solar term and its time (or null), the festivals, the day's place in the official schedule of days off {status, name} (or null) and the day's description, one fact a line; each name with its index, the same in every language</source>
            <translation>以一份 JSON 输出当天的全部信息：日期与星期（0 = 星期日）、农历日期 {year, month, day, leap, text, ganzhi}、干支 {year, month, day}（年柱以立春为界，农历年以春节为界）、生肖、节气及其时刻（或 null）、节日、当天在放假安排中的状态 {status, name}（或 null），以及每行一项的当天描述；每个名称旁附有各语言相同的 index</translation>
        </message>
        <message>
            <source>expected a date, YYYY-MM-DD</source>
            <translation>应给出日期 YYYY-MM-DD</translation>
        </message>
        <message>
            <source>the lunar date of a date</source>
            <translation>日期的农历日期</translation>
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
            <translation>以格子列出一个月，星期日在前，如窗口的月历所示：每个日子下方是
当天的节气，或农历月初一的月名（闰月前加闰），否则是农历日
（初一..三十）；2100 年以后超出农历表，只有节气。节日名称（见
'yuelin-cli festivals'）取代上述文字。今天有标记：彩色时为反白，
否则日子前后加 [方括号]。

未给参数：本月。只给年份：该年十二个月。只在 stdout 为终端时
用彩色，设置了 NO_COLOR 或 TERM=dumb 时从不用。日子按历法计算的
星期排列（改历前为儒略历）；1582-10-05..14 不存在，不列出。英文中
格子文字用短写（15、8th mo.、Mid-Autumn），太宽的文字占第二行。
</translation>
        </message>
        <message>
            <source>a month with lunar days and solar terms</source>
            <translation>附农历日与节气的月历</translation>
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
            <translation>按发生次序列出一年的朔（新月）和望（满月），每行一个：名称、日期，
以及精确到秒的时刻（UTC+8）：

  朔 2025-01-29 20:35:54

朔日是农历月的初一。未给参数：今年。年份 -849..2100。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"phase" ("new" or "full"), "name", "date", "time"}, in the same order</source>
            <translation>改为输出一份 JSON：按同样次序的 {"phase"（"new" 或 "full"）, "name", "date", "time"} 数组</translation>
        </message>
        <message>
            <source>this year lies outside the years -849..2100 of the table of the sky</source>
            <translation>今年不在天象表的年份 -849..2100 之内</translation>
        </message>
        <message>
            <source>the year's new and full moons and their moments</source>
            <translation>一年中的朔望及其时刻</translation>
        </message>
    </context>
    <context>
        <name>cli/Options</name>
        <message>
            <source>unknown option %1 (try 'yuelin-cli %2 --help')</source>
            <translation>未知的选项 %1（请看 'yuelin-cli %2 --help'）</translation>
        </message>
        <message>
            <source>option %1 takes no value</source>
            <translation>选项 %1 不接受值</translation>
        </message>
        <message>
            <source>option %1 needs a value</source>
            <translation>选项 %1 需要一个值</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>选项：</translation>
        </message>
        <message>
            <source>the region whose official schedule of days off marks the days, a country code in lower case (cn), instead of YUELIN_REGION or the locale's; none for no marks</source>
            <translation>以哪个地区的官方放假安排标示日子，小写国家代码（cn），取代 YUELIN_REGION 或区域设置的地区；none 表示不标示</translation>
        </message>
        <message>
            <source>the language, zh-Hant (Traditional Chinese), zh-Hans (Simplified Chinese) or en (English), instead of the one LANGUAGE, LC_ALL, LC_MESSAGES or LANG names</source>
            <translation>使用的语言：zh-Hant（繁体中文）、zh-Hans（简体中文）或 en（英文），取代 LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 所指的语言</translation>
        </message>
        <message>
            <source>the file of days to read and change instead of $XDG_DATA_HOME/yuelin/days.ics (~/.local/share/yuelin/days.ics); its folder must exist</source>
            <translation>读取和更改的日子文件，取代 $XDG_DATA_HOME/yuelin/days.ics（~/.local/share/yuelin/days.ics）；其文件夹必须已存在</translation>
        </message>
    </context>
    <context>
        <name>cli/ReportCommand</name>
        <message>
            <source>Date: %1</source>
            <translation>公历：%1</translation>
        </message>
        <message>
            <source>Hour: %1</source>
            <translation>时：%1</translation>
        </message>
        <message>
            <source>Lunar date: %1</source>
            <translation>农历：%1</translation>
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
            <translation>时辰干支：%1</translation>
        </message>
        <message>
            <source>Zodiac sign: %1</source>
            <translation>星座：%1</translation>
        </message>
        <message>
            <source>Solar term of the day: %1</source>
            <translation>本日节气：%1</translation>
        </message>
        <message>
            <source>Lunar mansion: %1</source>
            <translation>二十八宿：%1</translation>
        </message>
        <message>
            <source>NaYin element: %1</source>
            <translation>纳音五行：%1</translation>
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
            <translation>数九：%1九第 %2 天</translation>
        </message>
        <message>
            <source>Plum rains: from %1 to %2</source>
            <translation>梅雨：%1入梅，%2出梅</translation>
        </message>
        <message>
            <source>Calendar day number: %1</source>
            <translation>公历日数：%1</translation>
        </message>
        <message>
            <source>Standard day number: %1</source>
            <translation>等效标准日数：%1</translation>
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
            <translation>逐行列出窗口查询页的日期报告：日期、农历日期、年月日时的干支、
当天的星座、二十八宿、纳音、十二建和胎神、季节时段、日数，以及该年的节气。

未给参数：今天的当前时辰。只给日期则报告 0 时。HOUR 为 0..24，与
窗口的时辰输入相同；更大的小时数是错误，不会被截断，所以脚本不会
拿到它没要求的时辰的报告。第一行的月份和星期名称取自区域设置
（LC_ALL、LC_TIME、LANG）；第一行以回车结尾，与窗口相同。

简体中文和英文的报告说同样的事实，每行一项，各带标签，该年的节气
也每行一个。
</translation>
        </message>
        <message>
            <source>one JSON document instead: {"date", "hour", "lines"}, the lines as an array, the first one without its carriage return</source>
            <translation>改为输出一份 JSON：{"date", "hour", "lines"}，各行为一个数组，第一行不带回车</translation>
        </message>
        <message>
            <source>the date report of the window's query page</source>
            <translation>窗口查询页的日期报告</translation>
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
            <translation>用法：yuelin-cli 命令 [参数]

命令行上的月历：与窗口相同的历法和相同的日期报告。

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
加上 --json 即输出 JSON；--json 也可以放在命令之前，--region CODE（放假
安排的地区：cn、……或 none）和 --lang TAG（zh-Hant、zh-Hans 或 en；否则由
LANGUAGE、LC_ALL、LC_MESSAGES 或 LANG 决定）也一样。选项可放在命令参数中的
任何位置；-- 之后的每个词都是参数。'yuelin-cli 命令 --help' 说明各命令的详情。
日期的年份为 1..9999，1582-10-04 以前用儒略历，1582-10-15 起用格里历；农历
日期的年份为 -849..2100。输出为 UTF-8。

退出状态：0 完成；2 输入错误，或无法读取的日子文件（stderr 一行，stdout 无
输出）；1 无法写入输出、导入的文件，或无法读写日子文件；workday：1 为休息日。
</translation>
        </message>
        <message>
            <source>unknown command %1 (try 'yuelin-cli --help')</source>
            <translation>未知的命令 %1（请看 'yuelin-cli --help'）</translation>
        </message>
        <message>
            <source>unknown option %1 (try 'yuelin-cli --help')</source>
            <translation>未知的选项 %1（请看 'yuelin-cli --help'）</translation>
        </message>
        <message>
            <source>missing a command (try 'yuelin-cli --help')</source>
            <translation>缺少命令（请看 'yuelin-cli --help'）</translation>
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
            <translation>列出农历日期的公历日期 YYYY-MM-DD：LUNAR-YEAR 为农历表的年份
（-849..2100），MONTH 为 1..12，DAY 为 1..30，闰月则加上 leap 一词。
该年没有的闰月，或该月没有的日子，都是错误。
</translation>
        </message>
        <message>
            <source>one JSON document instead: {"date": "YYYY-MM-DD"}</source>
            <translation>改为输出一份 JSON：{"date": "YYYY-MM-DD"}</translation>
        </message>
        <message>
            <source>lunar date %1</source>
            <translation>农历日期 %1</translation>
        </message>
        <message>
            <source>%1 does not exist: that month has 29 days</source>
            <translation>%1 不存在：该月只有 29 天</translation>
        </message>
        <message>
            <source>no day has the %1 in the lunar table</source>
            <translation>农历表中没有哪一天是%1</translation>
        </message>
        <message>
            <source>the date of a lunar date</source>
            <translation>农历日期的公历日期</translation>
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
            <translation>按历法次序列出一年的二十四节气，小寒在前，每行一个：名称、日期，
以及时刻的当地时间（UTC+8），与报告的节气表相同：

  小寒 2024-01-06 04:49

未给参数：今年。舍入到第 60 分的时刻显示为下一个整点（可能是 24:00，
以留在历法标记的那一天）。早期儒略历年份的第一个节气落在前一年的
十二月。
</translation>
        </message>
        <message>
            <source>one JSON document instead: an array of {"name", "index", "date", "time"}, in the same order, the index 0..23 counting from 立春 in every language</source>
            <translation>改为输出一份 JSON：按同样次序的 {"name", "index", "date", "time"} 数组，index 0..23 在各语言中都从立春数起</translation>
        </message>
        <message>
            <source>the year's 24 solar terms and their moments</source>
            <translation>一年的二十四节气及其时刻</translation>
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
            <translation>以一行列出今天的农历日期，供状态栏使用：默认为农历月日，当天有节气
和节日时随后列出（"八月十五 中秋节"）。FORMAT 接受以下占位符：

  %Y %m %d  日期：年、月、日（2025、10、06）
  %L        农历月日（八月十五）
  %G        农历年的干支（乙巳）
  %A        农历年的生肖（蛇）
  %T        当天的节气，或无
  %F        当天的节日，以空格相连，或无
  %H        当天在官方放假安排中的状态（国庆节 休息日、
            补班（国庆节）），平常日子则无
  %%        百分号

今天是本地日期；环境中的 YUELIN_TODAY=YYYY-MM-DD 若已设置且不为空，
则取而代之（供测试和脚本使用）。2100 年以后的日子超出农历表，是
错误。英文中这一行的各部分和 %F 的节日以逗号和空格分隔。
</translation>
        </message>
        <message>
            <source>the line made from FORMAT (above) instead; given twice, the last one counts</source>
            <translation>改用 FORMAT（见上）组成的一行；给了两次则以最后一次为准</translation>
        </message>
        <message>
            <source>one line of JSON instead: {"text", "tooltip", "class"}, the text being the line above, the tooltip the day's description (date and weekday, lunar date, day Gan-Zhi, term and its time, festivals, the day off or make-up working day; one a line) and the class "holiday" on a day off, else "festival", "term" or "plain"</source>
            <translation>改为输出一行 JSON：{"text", "tooltip", "class"}，text 为上述那一行，tooltip 为当天描述（日期与星期、农历日期、日干支、节气及其时刻、节日、休息日或补班；每行一项），class 在休息日为 "holiday"，否则为 "festival"、"term" 或 "plain"</translation>
        </message>
        <message>
            <source>the day in full as one JSON document instead, as 'yuelin-cli lunar --json' gives it</source>
            <translation>改为以一份 JSON 输出当天的全部信息，与 'yuelin-cli lunar --json' 相同</translation>
        </message>
        <message>
            <source>YUELIN_TODAY: %1</source>
            <translation>YUELIN_TODAY：%1</translation>
        </message>
        <message>
            <source>--json and --waybar exclude each other</source>
            <translation>--json 与 --waybar 不能同用</translation>
        </message>
        <message>
            <source>--json and --format exclude each other</source>
            <translation>--json 与 --format 不能同用</translation>
        </message>
        <message>
            <source>today's lunar date, for a status bar</source>
            <translation>今天的农历日期，供状态栏使用</translation>
        </message>
    </context>
    <context>
        <name>cli/TodayLine</name>
        <message>
            <source>the format is not UTF-8 text</source>
            <translation>格式不是 UTF-8 文本</translation>
        </message>
        <message>
            <source>the format ends in a lone '%' (write '%%' for a percent sign)</source>
            <translation>格式以单独的 '%' 结尾（百分号请写成 '%%'）</translation>
        </message>
        <message>
            <source>unknown placeholder %1 in the format (known: %2)</source>
            <translation>格式中有未知的占位符 %1（可用的有：%2）</translation>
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
            <translation>按官方放假安排说明某天（未给出 YYYY-MM-DD 则为今天）是否工作日：
输出 工作日 并以 0 退出，或输出 休息日 并以 1 退出。假日的休息日会
写出假日名称，休息日 (国庆节)，周末的补班日也一样，工作日 (补班 国庆节)。
供脚本和 cron 使用：

  yuelin-cli workday &gt;/dev/null &amp;&amp; run-the-report

年份没有放假安排的日子按平常星期计算，星期一至星期五为工作日，并在
stderr 以一行说明。输入错误以 2 退出。放假安排就是 'yuelin-cli holidays'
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
            <translation>某天是否工作日，以退出状态回答</translation>
        </message>
    </context>
</TS>
