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
        <message>
            <source>YUELIN_TODAY: %1</source>
            <translation>YUELIN_TODAY：%1</translation>
        </message>
    </context>
    <context>
        <name>cli/FestivalsCommand</name>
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
            <source>cannot open %1: %2</source>
            <translation>無法開啟 %1：%2</translation>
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
            <source>anniversary %1 is not M-D:NAME (e.g. L4-10:阿公生日)</source>
            <translation>紀念日 %1 不是 M-D:NAME 形式（例如 L4-10:阿公生日）</translation>
        </message>
        <message>
            <source>anniversary %1 has no ':' before its name: expected M-D:NAME</source>
            <translation>紀念日 %1 的名稱前沒有 ':'：應為 M-D:NAME</translation>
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
    </context>
    <context>
        <name>cli/LunarCommand</name>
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
            <source>a month with lunar days and solar terms</source>
            <translation>附農曆日與節氣的月曆</translation>
        </message>
    </context>
    <context>
        <name>cli/MoonsCommand</name>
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
report, terms, moons, lunar, solar, festivals, today and holidays print JSON
with --json, which may also stand before the command, as may --region CODE
(the region of the schedule of days off: cn, ..., or none) and --lang TAG
(zh-Hant, zh-Hans or en; else LANGUAGE, LC_ALL, LC_MESSAGES or LANG chooses).
Options may stand anywhere among a command's arguments; after -- every word
is an argument. 'yuelin-cli COMMAND --help' tells more of each. Dates are of
the years 1..9999, Julian up to 1582-10-04 and Gregorian from 1582-10-15;
lunar dates of the years -849..2100. Output is UTF-8.

Exit status: 0 done; 2 bad input (one line on stderr, nothing on stdout);
1 the output or an imported file could not be written; workday: 1 a day off.
</source>
            <translation>
report、terms、moons、lunar、solar、festivals、today 和 holidays 加上 --json
即輸出 JSON；--json 也可以放在命令之前，--region CODE（放假安排的地區：
cn、……或 none）和 --lang TAG（zh-Hant、zh-Hans 或 en；否則由 LANGUAGE、
LC_ALL、LC_MESSAGES 或 LANG 決定）也一樣。選項可放在命令引數中的任何位置；
-- 之後的每個字都是引數。'yuelin-cli 命令 --help' 說明各命令的詳情。日期的
年份為 1..9999，1582-10-04 以前用儒略曆，1582-10-15 起用格里曆；農曆日期的
年份為 -849..2100。輸出為 UTF-8。

結束狀態：0 完成；2 輸入錯誤（stderr 一行，stdout 無輸出）；1 無法寫入輸出
或匯入的檔案；workday：1 為休息日。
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
