// yuelin-cli for scripts and status bars, run as a program: each --json
// document as Debian's python3 json module reads it, and the today line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "platform/LocaleNames.h"
#include "Subprocess.h"
#include "cli/RunCli.h"

namespace {

// Reads a document with python3's json module, from strict UTF-8, and prints
// one line per leaf: its path and its value as JSON ("lunar.leap true",
// "festivals[0] \"中秋節\"", "festivals []").
const char* const kFlatten = R"(
import json, os, sys
def walk(path, value):
    if isinstance(value, dict) and value:
        for key, item in value.items(): walk(path + '.' + key if path else key, item)
    elif isinstance(value, list) and value:
        for i, item in enumerate(value): walk('%s[%d]' % (path, i), item)
    else:
        print(path, json.dumps(value, ensure_ascii=False))
walk('', json.loads(os.fsencode(sys.argv[1]).decode('utf-8')))
)";

using TLeaves = std::map<std::string, std::string>;

// A leaf's value for a text, and the path of a list's item or of its field:
// ItemPath("lines", 2) -> "lines[2]", ItemPath("", 0, "name") -> "[0].name".
std::string Quoted(const std::string& Text) {
    std::string quoted(1, '"');
    quoted += Text;
    quoted += '"';
    return quoted;
}

std::string ItemPath(const std::string& List, std::size_t Index, const std::string& Field = "") {
    std::string path = List;
    path += '[';
    path += std::to_string(Index);
    path += ']';
    if (!Field.empty()) path += '.';
    path += Field;
    return path;
}

class CliScripting : public ::testing::Test {
protected:
    void SetUp() override { SetTimeLocale("C"); }  // the program runs with LC_ALL=C.UTF-8
    void TearDown() override { SetTimeLocale(""); }

    static TProcessResult Cli(std::vector<std::string> Args, const std::vector<std::string>& Env = {}) {
        Args.insert(Args.begin(), YUELIN_CLI_PATH);
        return RunProcess(Args, Env);
    }

    // The leaves of the JSON document a command prints; fails the test on a
    // failed command or a document python rejects.
    static TLeaves Json(const std::vector<std::string>& Args, const std::vector<std::string>& Env = {}) {
        const TProcessResult cli = Cli(Args, Env);
        EXPECT_EQ(cli.Status, 0) << cli.Err;
        EXPECT_EQ(cli.Out.find("\\u"), std::string::npos) << "names are written as they are";
        const TProcessResult python = RunProcess({"/usr/bin/python3", "-c", kFlatten, cli.Out});
        EXPECT_EQ(python.Status, 0) << python.Err << cli.Out;
        TLeaves leaves;
        for (const std::string& line : SplitLines(python.Out)) {
            const std::size_t space = line.find(' ');
            leaves[line.substr(0, space)] = line.substr(space + 1);
        }
        return leaves;
    }

    // The plain command's lines, as leaves "[i].field" of the JSON list: each
    // line cut at Separator into the named fields.
    static TLeaves PlainAsLeaves(const std::vector<std::string>& Args, char Separator,
                                 const std::vector<std::string>& Fields) {
        TLeaves leaves;
        const std::vector<std::string> lines = SplitLines(Cli(Args).Out);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string rest = lines[i];
            for (std::size_t f = 0; f < Fields.size(); ++f) {
                const std::size_t cut = f + 1 < Fields.size() ? rest.find(Separator) : std::string::npos;
                leaves[ItemPath("", i, Fields[f])] = Quoted(rest.substr(0, cut));
                rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            }
        }
        return leaves;
    }
};

TEST_F(CliScripting, LunarJsonGivesTheDayInFull) {
    const TLeaves leap = Json({"lunar", "2023-03-22", "--json"});
    EXPECT_EQ(leap, (TLeaves{
                        {"date", R"("2023-03-22")"},
                        {"weekday", "3"},
                        {"lunar.year", "2023"},
                        {"lunar.month", "2"},
                        {"lunar.day", "1"},
                        {"lunar.leap", "true"},
                        {"lunar.text", R"("閏二月初一")"},
                        {"lunar.ganzhi", R"("癸卯")"},
                        {"lunar.ganzhi_index", "39"},
                        {"ganzhi.year", R"("癸卯")"},
                        {"ganzhi.month", R"("乙卯")"},
                        {"ganzhi.day", R"("己卯")"},
                        {"ganzhi.year_index", "39"},
                        {"ganzhi.month_index", "51"},
                        {"ganzhi.day_index", "15"},
                        {"animal", R"("兔")"},
                        {"animal_index", "3"},
                        {"term", "null"},
                        {"term_index", "null"},
                        {"term_time", "null"},
                        {"festivals", "[]"},
                        {"festival_indices", "[]"},
                        {"holiday", "null"},  // an ordinary day of a year the schedule covers
                        {"description", R"("2023年3月22日 星期三\n農曆癸卯(兔)年閏二月初一\n己卯日\n朔 01:23")"},
                    }));
    const TLeaves midAutumn = Json({"lunar", "--json", "2025-10-06"});
    EXPECT_EQ(midAutumn.at("lunar.text"), R"("八月十五")");
    EXPECT_EQ(midAutumn.at("lunar.leap"), "false");
    EXPECT_EQ(midAutumn.at("festivals[0]"), R"("中秋節")");
    EXPECT_EQ(midAutumn.at("festival_indices[0]"), "7");
    EXPECT_EQ(midAutumn.count("festivals[1]"), 0u);
    EXPECT_EQ(midAutumn.at("term"), "null");
    // A day off of the shipped schedule (written 国庆节、中秋节), named in the description too.
    EXPECT_EQ(midAutumn.at("holiday.status"), R"("off")");
    EXPECT_EQ(midAutumn.at("holiday.name"), R"("國慶節")");
    EXPECT_EQ(midAutumn.at("holiday.index"), "6");
    EXPECT_EQ(midAutumn.at("description"), R"("2025年10月6日 星期一\n農曆乙巳(蛇)年八月十五\n戊申日\n中秋節\n國慶節 休息日")");
    const TLeaves snow = Json({"lunar", "2020-12-07", "--json"});
    EXPECT_EQ(snow.at("term"), R"("大雪")");
    EXPECT_EQ(snow.at("term_index"), "20");
    EXPECT_EQ(snow.at("term_time"), R"("00:09")");
    EXPECT_EQ(snow.at("lunar.text"), R"("十月廿三")");
    EXPECT_EQ(snow.at("description"), R"("2020年12月7日 星期一\n農曆庚子(鼠)年十月廿三\n甲申日\n大雪 00:09")");
    // Before the lunar new year but after 立春: the year's two Gan-Zhi differ.
    const TLeaves eve = Json({"lunar", "2024-02-09", "--json"});
    EXPECT_EQ(eve.at("lunar.ganzhi"), R"("癸卯")");
    EXPECT_EQ(eve.at("ganzhi.year"), R"("甲辰")");
    EXPECT_EQ(eve.at("animal"), R"("兔")");
}

TEST_F(CliScripting, SolarJsonGivesTheDate) {
    EXPECT_EQ(Json({"solar", "2023", "2", "1", "leap", "--json"}), (TLeaves{{"date", R"("2023-03-22")"}}));
    EXPECT_EQ(Json({"solar", "2025", "8", "15", "--json"}), (TLeaves{{"date", R"("2025-10-06")"}}));
    EXPECT_EQ(Json({"solar", "2020", "10", "23", "--json"}), (TLeaves{{"date", R"("2020-12-07")"}}));
}

// The same moments as the plain list, minute 60 shown as the next hour.
TEST_F(CliScripting, TermsJsonHoldsThePlainListsMoments) {
    for (const char* year : {"2000", "2020", "2023", "2025"}) {
        TLeaves terms = Json({"terms", year, "--json"});
        EXPECT_EQ(terms.size(), 96u) << year;
        std::erase_if(terms, [](const auto& Leaf) { return Leaf.first.ends_with(".index"); });
        EXPECT_EQ(terms, PlainAsLeaves({"terms", year}, ' ', {"name", "date", "time"})) << year;
    }
    const TLeaves y2020 = Json({"terms", "--json", "2020"});
    EXPECT_EQ(y2020.at("[22].name"), R"("大雪")");
    EXPECT_EQ(y2020.at("[22].index"), "20");  // counted from 立春
    EXPECT_EQ(y2020.at("[0].index"), "22");
    EXPECT_EQ(y2020.at("[22].date"), R"("2020-12-07")");
    EXPECT_EQ(y2020.at("[22].time"), R"("00:09")");
    // 大寒 1979 at 23:59:55: 24:00 of its day.
    const TLeaves y1979 = Json({"terms", "1979", "--json"});
    EXPECT_EQ(y1979.at("[1].date"), R"("1979-01-20")");
    EXPECT_EQ(y1979.at("[1].time"), R"("24:00")");
}

// The plain list's dates and names, each with its day's place in the schedule.
TEST_F(CliScripting, FestivalsJsonHoldsThePlainList) {
    for (const char* year : {"2020", "2023", "2025"}) {
        TLeaves festivals = Json({"festivals", year, "--json"});
        std::erase_if(festivals, [](const auto& Leaf) {
            return Leaf.first.find(".holiday") != std::string::npos || Leaf.first.ends_with(".index");
        });
        EXPECT_EQ(festivals, PlainAsLeaves({"festivals", year}, '\t', {"date", "name"})) << year;
        EXPECT_GE(festivals.size(), 2u * 15) << year;
    }
    TLeaves y2025 = Json({"festivals", "2025", "--json"});
    std::size_t i = 0;
    while (y2025.count(ItemPath("", i, "date")) && y2025.at(ItemPath("", i, "date")) != Quoted("2025-10-06")) ++i;
    EXPECT_EQ(y2025[ItemPath("", i, "name")], Quoted("中秋節"));
    EXPECT_EQ(y2025[ItemPath("", i, "index")], "7");
    EXPECT_EQ(y2025[ItemPath("", i, "holiday.status")], Quoted("off"));
    EXPECT_EQ(y2025[ItemPath("", i, "holiday.name")], Quoted("國慶節"));
    EXPECT_EQ(y2025[ItemPath("", 0, "date")], Quoted("2025-01-07"));  // 臘八節, an ordinary Tuesday
    EXPECT_EQ(y2025[ItemPath("", 0, "holiday")], "null");
    // A year no schedule covers: every festival's holiday is null.
    for (const auto& [path, value] : Json({"festivals", "2040", "--json"}))
        if (path.ends_with(".holiday")) {
            EXPECT_EQ(value, "null") << path;
        }
}

// Every line of the report, the first without the carriage return that only
// the window's text area wants.
TEST_F(CliScripting, ReportJsonHasTheReportsLinesWithoutTheCarriageReturn) {
    struct Row {
        const char* date;
        int y, m, d, hour;
    } rows[] = {{"2023-03-22", 2023, 3, 22, 0}, {"2025-10-06", 2025, 10, 6, 12}, {"2020-12-07", 2020, 12, 7, 24}};
    for (const Row& r : rows) {
        std::vector<std::string> args = {"report", r.date, "--json"};
        if (r.hour != 0) args.push_back(std::to_string(r.hour));
        const TLeaves report = Json(args);
        TLeaves expected = {{"date", Quoted(r.date)}, {"hour", std::to_string(r.hour)}};
        std::vector<std::string> lines = DateReportLines(r.y, r.m, r.d, r.hour);
        ASSERT_EQ(lines[0].back(), '\r');
        lines[0].pop_back();
        for (std::size_t i = 0; i < lines.size(); ++i) expected[ItemPath("lines", i)] = Quoted(lines[i]);
        EXPECT_EQ(report, expected) << r.date;
    }
}

TEST_F(CliScripting, TodayLineFollowsTheFormatForTheInjectedDate) {
    struct Row {
        const char* today;
        std::vector<std::string> options;
        const char* line;
    } rows[] = {
        {"2023-03-22", {}, "閏二月初一"},
        {"2025-10-06", {}, "八月十五 中秋節"},
        {"2020-12-07", {}, "十月廿三 大雪"},
        {"2030-04-05", {}, "三月初三 上巳節 清明節"},  // 清明節 stands for the term 清明
        {"2025-12-21", {}, "冬月初二 冬至節"},
        {"2025-12-21", {"--format", "%T|%F"}, "冬至|冬至節"},
        {"2025-10-06", {"--format", "%Y-%m-%d"}, "2025-10-06"},
        {"0800-01-05", {"--format=%Y/%m/%d"}, "0800/01/05"},
        {"2020-12-07", {"--format", "%L|%G|%A|%T|%F"}, "十月廿三|庚子|鼠|大雪|"},
        {"2025-10-06", {"--format", "[%T][%F]"}, "[][中秋節]"},
        {"2030-04-05", {"--format", "%F"}, "上巳節 清明節"},
        {"2024-02-09", {"--format", "%G%A年%L"}, "癸卯兔年臘月三十"},  // after 立春, before the new year
        {"2023-03-22", {"--format", "100%% %%L"}, "100% %L"},
        {"2023-03-22", {"--format", ""}, ""},
        {"2023-03-22", {"--format", "%Y", "--format", "%L"}, "閏二月初一"},  // the last one counts
        // The day's place in the official schedule.
        {"2026-10-01", {"--format", "%L|%H"}, "八月廿一|國慶節 休息日"},
        {"2026-10-10", {"--format", "[%H]"}, "[補班（國慶節）]"},
        {"2026-03-03", {"--format", "[%H]"}, "[]"},                       // an ordinary day
        {"2031-06-03", {"--format", "[%H]"}, "[]"},                       // a year without a schedule
        {"2026-10-01", {"--format", "[%H]", "--region", "none"}, "[]"},  // marks off
    };
    for (const Row& r : rows) {
        std::vector<std::string> args = {"today"};
        args.insert(args.end(), r.options.begin(), r.options.end());
        const TProcessResult p = Cli(args, {std::string("YUELIN_TODAY=") + r.today});
        EXPECT_EQ(p.Status, 0) << r.today << p.Err;
        EXPECT_EQ(p.Out, std::string(r.line) + "\n") << r.today << " " << (r.options.empty() ? "" : r.options.back());
    }
}

TEST_F(CliScripting, TodayForWaybarIsOneLineOfJsonWithTheDescriptionAndAClass) {
    struct Row {
        const char* today;
        const char* text;
        const char* tooltip;
        const char* cls;
    } rows[] = {
        {"2023-03-22", "閏二月初一", R"(2023年3月22日 星期三\n農曆癸卯(兔)年閏二月初一\n己卯日\n朔 01:23)", "plain"},
        // A day off wins over its festival.
        {"2025-10-06", "八月十五 中秋節", R"(2025年10月6日 星期一\n農曆乙巳(蛇)年八月十五\n戊申日\n中秋節\n國慶節 休息日)",
         "holiday"},
        {"2026-10-10", "九月初一", R"(2026年10月10日 星期六\n農曆丙午(馬)年九月初一\n丁巳日\n朔 23:50\n補班（國慶節）)",
         "plain"},
        {"2020-12-07", "十月廿三 大雪", R"(2020年12月7日 星期一\n農曆庚子(鼠)年十月廿三\n甲申日\n大雪 00:09)", "term"},
        // A festival wins over a term; 2030 has no schedule.
        {"2030-04-05", "三月初三 上巳節 清明節",
         R"(2030年4月5日 星期五\n農曆庚戌(狗)年三月初三\n庚午日\n清明 01:41\n上巳節、清明節)", "festival"},
    };
    for (const Row& r : rows) {
        const std::vector<std::string> env = {std::string("YUELIN_TODAY=") + r.today};
        EXPECT_EQ(SplitLines(Cli({"today", "--waybar"}, env).Out).size(), 1u) << r.today;
        const TLeaves expected = {{"text", Quoted(r.text)}, {"tooltip", Quoted(r.tooltip)}, {"class", Quoted(r.cls)}};
        EXPECT_EQ(Json({"today", "--waybar"}, env), expected) << r.today;
    }
    // The text follows the format, wherever it stands.
    EXPECT_EQ(Json({"today", "--waybar", "--format", "%G%A年 %L"}, {"YUELIN_TODAY=2025-10-06"}).at("text"),
              R"("乙巳蛇年 八月十五")");
    EXPECT_EQ(Json({"today", "--format", "%L", "--waybar"}, {"YUELIN_TODAY=2025-10-06"}).at("text"), R"("八月十五")");
    EXPECT_EQ(Json({"today", "--waybar", "--format=%T"}, {"YUELIN_TODAY=2025-12-21"}).at("text"), R"("冬至")");
}

}  // namespace
