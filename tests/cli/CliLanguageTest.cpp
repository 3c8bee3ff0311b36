// The command line in its three languages: which one a run speaks, the
// calendar's words and labels each command prints in it, JSON that a script
// reads alike in all of them, and messages and help from the translations.
#include "cli/CliLanguage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cli/ArgumentText.h"
#include "cli/CliArguments.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/MonthGrid.h"
#include "cli/RunCli.h"
#include "cli/TextWidth.h"
#include "Subprocess.h"

namespace {

using enum TLanguage;

// The pairs keep the order they are written in, which the rows with two options depend on, since
// the later one decides. A flag without a value, such as --simplified, is paired with an empty
// string.
TCliOptions Given(std::vector<std::pair<std::string, std::string>> Options) { return {std::move(Options)}; }

// CliLanguageOf gives two answers for one run: the language of the calendar's words and that of
// the program's messages. In these rows they part only where neither an option nor the environment
// settles on a language; then the words are Traditional and the messages English.
TEST(CliLanguage, LangElseTheEnvironmentChoosesWordsAndMessages) {
    const struct {
        TCliOptions options;
        TLanguageEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        TLanguage words, messages;
    } rows[] = {
        {{}, {"", "", "", "zh_CN.UTF-8"}, Simplified, Simplified},
        {{}, {"", "", "", "zh_TW.UTF-8"}, Traditional, Traditional},
        {{}, {"", "", "", "en_US.UTF-8"}, English, English},
        {{}, {"en:zh_CN", "", "", "zh_TW.UTF-8"}, English, English},
        // No language of ours named: the calendar's own words, the program's own messages.
        {{}, {}, Traditional, English},
        {{}, {"", "C.UTF-8", "", "zh_CN.UTF-8"}, Traditional, English},
        {{}, {"zh_CN", "", "", "C"}, Traditional, English},  // the C locale ignores LANGUAGE
        {{}, {"", "", "", "fr_FR.UTF-8"}, Traditional, English},
        // --lang over the environment, the last one given counting; --simplified is zh-Hans.
        {Given({{"--lang", "en"}}), {"", "", "", "zh_TW.UTF-8"}, English, English},
        {Given({{"--lang", "zh-Hant"}}), {}, Traditional, Traditional},
        {Given({{"--lang", "zh-TW"}}), {"", "", "", "en_US.UTF-8"}, Traditional, Traditional},
        {Given({{"--lang", "EN-gb"}}), {}, English, English},
        {Given({{"--lang", "en"}, {"--lang", "zh-Hans"}}), {}, Simplified, Simplified},
        {Given({{"--simplified", ""}}), {"", "", "", "en_US.UTF-8"}, Simplified, Simplified},
        {Given({{"--simplified", ""}, {"--lang", "en"}}), {}, English, English},
    };
    for (const auto& r : rows) {
        const TCliLanguage language = CliLanguageOf(r.options, r.environment);
        // A failing row is told by its LANG and LANGUAGE alone, so one decided by LC_ALL or by
        // --lang has to be found by those two values.
        EXPECT_EQ(language.Words, r.words) << r.environment.Lang << " " << r.environment.Language;
        EXPECT_EQ(language.Messages, r.messages) << r.environment.Lang << " " << r.environment.Language;
        // The name table has to follow Words and not Messages. The rows with an empty environment
        // tell the two apart: there the table must be the Traditional one although the messages
        // are English.
        EXPECT_EQ(language.Names().Language(), r.words);
    }
    // Each of these comes close to a good tag: bare "zh" does not say which script, "zh_CN" has
    // the underscore of a locale name, and "en-" and "zh-Hans-" end in an empty part. The rows
    // above show that zh-TW and EN-gb are accepted, so a region and the letter case do no harm.
    for (const char* bad : {"zh", "zh_CN", "fr", "", "en-", "zh-Hans-"}) {
        EXPECT_THROW(CliLanguageOf(Given({{"--lang", bad}}), {}), ECliInputError) << bad;
        // The one given later does not excuse it.
        EXPECT_THROW(CliLanguageOf(Given({{"--lang", bad}, {"--lang", "en"}}), {}), ECliInputError) << bad;
    }
}

// The commands run inside the test process through RunCli, with the clock, the region and the
// language environment passed in as a context. A result therefore does not hang on the day the
// test is run.
class CliInLanguages : public ::testing::Test {
protected:
    void SetUp() override {
        // The day is chosen for what falls on it: 6 October 2025 is the Mid-Autumn Festival and
        // also a day off of National Day. One `today` thus shows a festival and a holiday with
        // different names.
        context.Now = EncodeDate(2025, 10, 6) + EncodeTime(9, 0, 0, 0);
        // The shipped schedule of days off, as the build lays it out.
        context.Holidays.XdgDataDirs = YUELIN_BUILD_DATA;
        // The region is given outright because the holiday rows and the warnings about a year
        // without a schedule name cn.
        context.Holidays.Region = "cn";
    }

    // Each run gets its own copy of the context with only the language replaced, so one row's
    // environment cannot leak into the next. Leaving the environment out means four empty
    // variables: Traditional words with English messages.
    TCliResult Run(const std::vector<std::string>& Args, const TLanguageEnvironment& Environment = {}) const {
        TCliContext c = context;
        c.Language = Environment;
        return RunCli(Args, c);
    }
    // For runs that should give an answer. An error is reported without stopping the test, and the
    // status is not looked at, because workday answers through it: a day off is a valid answer
    // with a status other than 0.
    std::string Out(const std::vector<std::string>& Args, const TLanguageEnvironment& Environment = {}) const {
        const TCliResult r = Run(Args, Environment);
        EXPECT_EQ(r.Error, "");
        return r.Out;
    }

    // The common starting point, filled in SetUp; Run changes only its copy.
    TCliContext context;
};

const TLanguageEnvironment kSimplified = {"", "", "", "zh_CN.UTF-8"};
const TLanguageEnvironment kEnglish = {"", "", "", "en_US.UTF-8"};
// LANGUAGE is a list in order of preference and goes before LANG, so "en" wins here over both the
// zh_CN behind it and the zh_TW in LANG.
const TLanguageEnvironment kEnglishFirst = {"en:zh_CN", "", "", "zh_TW.UTF-8"};

// The search is over UTF-8 bytes, tabs and line ends included. A part such as "\t中秋节\n" therefore
// pins a whole last column, while a bare word may stand anywhere.
bool Has(const std::string& Text, const std::string& Part) { return Text.find(Part) != std::string::npos; }

// What each command prints on telling days, in each language; the C
// locale's is the calendar's own, Traditional Chinese.
TEST_F(CliInLanguages, EachCommandSaysTheCalendarsWordsInTheLanguage) {
    const struct {
        std::vector<std::string> args;
        TLanguageEnvironment environment;
        // The absent parts are mostly the same words in the other script. A table that mixes the
        // two, printing 惊蛰 but leaving 滿 in 小滿, would pass on the shown parts alone and fails on
        // these.
        std::vector<std::string> shown, absent;
    } rows[] = {
        {{"terms", "2025"}, {}, {"驚蟄 2025-03-05", "芒種 2025-06-05", "穀雨"}, {"惊", "种"}},
        {{"terms", "2025"}, kSimplified, {"惊蛰 2025-03-05", "芒种", "谷雨", "小满"}, {"驚", "種", "穀", "滿"}},
        {{"terms", "2025"}, kEnglish, {"Awakening of Insects 2025-03-05 16:07", "Grain in Ear", "Frost's Descent"}, {"驚"}},
        {{"terms", "2025"}, kEnglishFirst, {"Awakening of Insects"}, {"驚"}},
        {{"lunar", "2026-02-20"}, {}, {"2026 1 4\t丙午(馬)年正月初四\n"}, {}},
        {{"lunar", "2026-02-20"}, kSimplified, {"2026 1 4\t丙午(马)年正月初四\n"}, {}},
        {{"lunar", "2026-02-20"}, kEnglish, {"2026 1 4\t4th day of the 1st month, Year of the Horse 丙午 (bǐngwǔ)\n"}, {}},
        {{"lunar", "2025-01-28"}, kSimplified, {"腊月廿九"}, {"臘"}},
        {{"festivals", "2025"}, kSimplified, {"2025-10-06\t中秋节\n", "2025-01-07\t腊八节\n"}, {"節"}},
        {{"festivals", "2025"}, kEnglish, {"2025-10-06\tMid-Autumn Festival\n", "2025-10-29\tDouble Ninth Festival\n"}, {}},
        {{"moons", "2025"}, kEnglish, {"New moon 2025-01-29 20:35:54\n", "Full moon "}, {"朔"}},
        {{"today"}, {}, {"八月十五 中秋節\n"}, {}},
        {{"today"}, kSimplified, {"八月十五 中秋节\n"}, {}},
        {{"today"}, kEnglish, {"15th day of the 8th month, Mid-Autumn Festival\n"}, {}},
        {{"today", "--format", "%G%A %T|%F|%H"}, kEnglish, {"乙巳 (yǐsì)Snake |Mid-Autumn Festival|Day off (National Day)"}, {}},
        {{"today", "--waybar"}, kSimplified, {"\"tooltip\":\"2025年10月6日 星期一\\n农历乙巳(蛇)年八月十五\\n戊申日\\n中秋节\\n国庆节 休息日\""}, {}},
        {{"holidays", "2026"}, kSimplified, {"2026-10-01\t休\t国庆节\n", "2026-10-10\t班\t国庆节\n"}, {}},
        {{"holidays", "2026"}, kEnglish, {"2026-10-01\tOff\tNational Day\n", "2026-10-10\tWork\tNational Day\n"}, {}},
        {{"workday", "2026-10-10"}, {}, {"工作日 (補班 國慶節)\n"}, {}},
        {{"workday", "2026-10-10"}, kSimplified, {"工作日 (补班 国庆节)\n"}, {}},
        {{"workday", "2026-10-10"}, kEnglish, {"Workday (Make-up workday for National Day)\n"}, {}},
        {{"workday", "2026-10-01"}, kEnglish, {"Day off (National Day)\n"}, {}},
        {{"month", "2025", "10"}, kSimplified, {"2025年10月  乙巳(蛇)年", "中秋节", "寒露"}, {"節"}},
        {{"month", "2025", "10"}, kEnglish, {"October 2025  Year of the Snake 乙巳 (yǐsì)", "Sun", "Mid-Aut.", "Cold Dew"}, {"日"}},
        {{"report", "2025-10-06"}, kSimplified, {"公历：2025年10月6日 星期一\n", "农历：乙巳(蛇)年八月十五\n", "惊蛰："}, {"陽曆"}},
        {{"report", "2025-10-06"}, kEnglish, {"Date: Monday, 6 October 2025\n", "Lunar date: 15th day of the 8th month", "Zodiac sign: Libra\n"}, {"陽曆"}},
    };
    for (const auto& r : rows) {
        const std::string out = Out(r.args, r.environment);
        for (const std::string& part : r.shown) EXPECT_TRUE(Has(out, part)) << part << " in\n" << out;
        for (const std::string& part : r.absent) EXPECT_FALSE(Has(out, part)) << part << " in\n" << out;
        // --lang says the same as the environment that names the language.
        if (!r.environment.Lang.empty() && r.environment.Language.empty()) {
            // Only rows whose language comes from LANG are run again. With an empty environment
            // the words and the messages are in different languages, which no single tag can say,
            // and the row with LANGUAGE set is left out as well.
            std::vector<std::string> args = r.args;
            // The option goes in front of the command, so this also checks that --lang is
            // understood before the command's name. The row itself stays as it was, which keeps
            // r.args[0] the command for the failure text.
            args.insert(args.begin(), {"--lang", TagOf(LanguageOf(r.environment))});
            // No environment is passed here, so the tag alone has to bring about the same output.
            EXPECT_EQ(Out(args), out) << r.args[0];
        }
    }
}

// A script reads the same indices and machine fields in every language.
TEST_F(CliInLanguages, JsonKeysAndIndicesAreTheSameInEveryLanguage) {
    // The document is taken by value, so the caller's own keeps its names and can still be
    // compared whole afterwards.
    const auto strip = [](nlohmann::json Document) {
        // Every field but the names themselves.
        for (nlohmann::json& item : Document) {
            item.erase("name");
            // The field is looked for before it is read, because operator[] on a JSON object that
            // is not const would add a missing key as null. The check for an object passes over a
            // holiday that holds no name to erase.
            if (item.contains("holiday") && item["holiday"].is_object()) item["holiday"].erase("name");
        }
        return Document;
    };
    // The run without an environment is the yardstick, with its names in Traditional Chinese.
    const nlohmann::json festivals = nlohmann::json::parse(Out({"festivals", "2025", "--json"}));
    for (const TLanguageEnvironment& e : {kSimplified, kEnglish}) {
        const nlohmann::json other = nlohmann::json::parse(Out({"festivals", "2025", "--json"}, e));
        EXPECT_EQ(strip(other), strip(festivals));
        // Without this the equality above would also hold if the environment had no effect at all.
        EXPECT_NE(other, festivals);  // the names do change
    }
    for (const nlohmann::json& f : nlohmann::json::parse(Out({"festivals", "2025", "--json"}, kEnglish))) {
        if (f["date"] == "2025-10-06") {
            EXPECT_EQ(f["name"], "Mid-Autumn Festival");
            EXPECT_EQ(f["index"], 7);
            // The date carries two sets of names and indices that must not be mixed up: festival 7
            // is Mid-Autumn, while the day is off under holiday 6, National Day.
            EXPECT_EQ(f["holiday"], (nlohmann::json{{"status", "off"}, {"name", "National Day"}, {"index", 6}}));
        }
    }
    const nlohmann::json terms = nlohmann::json::parse(Out({"terms", "2025", "--json"}, kEnglish));
    EXPECT_EQ(strip(terms), strip(nlohmann::json::parse(Out({"terms", "2025", "--json"}))));
    // The array follows the calendar year, which begins with 小寒, 大寒, 立春 and 雨水, so 驚蟄 is element
    // 4. Its index field is 2, which fits a count that starts with 立春 as 0; a position in the
    // array is not the index.
    EXPECT_EQ(terms[4]["name"], "Awakening of Insects");
    EXPECT_EQ(terms[4]["index"], 2);

    nlohmann::json day = nlohmann::json::parse(Out({"lunar", "2025-10-06", "--json"}, kEnglish));
    EXPECT_EQ(day["animal"], "Snake");
    // The animals count from the Rat as 0: Ox 1, Tiger 2, Rabbit 3, Dragon 4, Snake 5.
    EXPECT_EQ(day["animal_index"], 5);
    EXPECT_EQ(day["festivals"], nlohmann::json::array({"Mid-Autumn Festival"}));
    // The indices stand beside the festival names as an array of their own, so a script can tell
    // the festival without knowing the language.
    EXPECT_EQ(day["festival_indices"], nlohmann::json::array({7}));
    EXPECT_EQ(day["holiday"]["status"], "off");
    const nlohmann::json traditional = nlohmann::json::parse(Out({"lunar", "2025-10-06", "--json"}));
    // The Traditional document is const, and operator[] on a const JSON object needs the key to be
    // there. A field may be added to this list only if the command prints it for this date, even
    // if as null.
    for (const char* field : {"date", "weekday", "animal_index", "festival_indices", "term_index", "term_time"})
        EXPECT_EQ(day[field], traditional[field]) << field;
    for (const char* field : {"year", "month", "day", "leap", "ganzhi_index"})
        EXPECT_EQ(day["lunar"][field], traditional["lunar"][field]) << field;
    for (const char* field : {"year_index", "month_index", "day_index"})
        EXPECT_EQ(day["ganzhi"][field], traditional["ganzhi"][field]) << field;
    // The waybar's class is a machine field too.
    EXPECT_TRUE(Has(Out({"today", "--waybar"}, kEnglish), "\"class\":\"holiday\""));
}

// The help, the errors and the warnings in the language of the messages:
// English where no language of ours is named.
TEST_F(CliInLanguages, MessagesAndHelpFollowTheLanguage) {
    // This is not the same as an empty environment: the words are alike, but here the messages are
    // Chinese too.
    const TLanguageEnvironment traditional = {"", "", "", "zh_TW.UTF-8"};
    const struct {
        std::vector<std::string> args;
        TLanguageEnvironment environment;
        // The whole error text with its line end. The program's and the command's names stay as
        // they are in each language; only what follows them is translated.
        const char* error;
    } rows[] = {
        {{"lunar", "2023-02-29"}, {}, "yuelin-cli: lunar: 2023-02-29 does not exist: 2023-02 has 28 days\n"},
        {{"lunar", "2023-02-29"}, traditional, "yuelin-cli: lunar: 2023-02-29 不存在：2023-02 只有 28 天\n"},
        {{"lunar", "2023-02-29"}, kSimplified, "yuelin-cli: lunar: 2023-02-29 不存在：2023-02 只有 28 天\n"},
        {{"terms", "2025", "--bad"}, kSimplified, "yuelin-cli: terms: 未知的选项 '--bad'（请看 'yuelin-cli terms --help'）\n"},
        {{"solar", "2024", "2", "1", "leap"}, traditional, "yuelin-cli: solar: 農曆 2024 年沒有閏 2 月（該年沒有閏月）\n"},
        {{"tomorrow"}, kSimplified, "yuelin-cli: 未知的命令 'tomorrow'（请看 'yuelin-cli --help'）\n"},
        {{"--lang", "en", "tomorrow"}, kSimplified, "yuelin-cli: unknown command 'tomorrow' (try 'yuelin-cli --help')\n"},
        {{"lunar", "2023-02-29", "--lang", "zh-Hans"}, kEnglish, "yuelin-cli: lunar: 2023-02-29 不存在：2023-02 只有 28 天\n"},
        {{"today", "--format", "%Q"}, kSimplified,
         "yuelin-cli: today: 格式中有未知的占位符 '%Q'（可用的有：%Y %m %d %L %G %A %T %F %H %%）\n"},
        {{"lunar", "YUELIN"}, {}, "yuelin-cli: lunar: 'YUELIN' is not a date: expected YYYY-MM-DD\n"},
        // A bad tag is bad input of every command, told in the environment's language.
        {{"terms", "--lang", "zh"}, {}, "yuelin-cli: terms: --lang: 'zh' is not a language: expected zh-Hant, zh-Hans or en\n"},
        {{"terms", "--lang=fr"}, kSimplified, "yuelin-cli: terms: --lang：'fr' 不是可用的语言：应为 zh-Hant、zh-Hans 或 en\n"},
        {{"--lang", "zh_CN", "terms"}, {}, "yuelin-cli: terms: --lang: 'zh_CN' is not a language: expected zh-Hant, zh-Hans or en\n"},
    };
    // The Traditional and Simplified rows for 2023-02-29 expect the same text because each
    // character in it is written alike in both scripts. The solar and terms rows are the ones that
    // tell the scripts apart.
    for (const auto& r : rows) {
        const TCliResult result = Run(r.args, r.environment);
        EXPECT_EQ(result.Status, ExitBadInput) << r.error;
        EXPECT_EQ(result.Out, "") << r.error;
        EXPECT_EQ(result.Error, r.error);
    }
    // A warning beside an answer.
    EXPECT_EQ(Run({"holidays", "2031"}, kSimplified).Warnings,
              "yuelin-cli: holidays: 地区 cn 没有 2031 年的放假安排（可用 'yuelin-cli holidays --import FILE' 添加）\n");
    // With no language named the warning is English, like the errors. It is kept in Warnings,
    // apart from Error, because the command has still done its work.
    EXPECT_EQ(Run({"holidays", "2031"}).Warnings,
              "yuelin-cli: holidays: no schedule of days off for 2031 in region cn (add one with 'yuelin-cli holidays "
              "--import FILE')\n");

    const std::string usage = Out({"--help"}, kSimplified);
    EXPECT_TRUE(Has(usage, "用法：yuelin-cli 命令 [参数]")) << usage;
    EXPECT_TRUE(Has(usage, "一年的二十四节气及其时刻")) << usage;
    // --lang en over a Simplified environment must give the same usage as no language at all,
    // since the messages fall back to English.
    EXPECT_EQ(Out({"--lang", "en", "--help"}, kSimplified), Out({"--help"}));
    // The option counts even after --help, so the language has to be settled before any help is
    // printed.
    EXPECT_EQ(Out({"--help", "--lang", "zh-Hans"}), usage);
    const std::string help = Out({"terms", "--help"}, {"", "", "", "zh_HK.UTF-8"});
    EXPECT_TRUE(Has(help, "用法：yuelin-cli terms [YYYY]")) << help;
    EXPECT_TRUE(Has(help, "選項：\n")) << help;
    EXPECT_TRUE(Has(help, "  --lang TAG")) << help;
    EXPECT_EQ(Out({"help", "terms", "--lang", "zh-Hant"}), help);
    // The width is counted in terminal columns, not bytes: a character such as 用 takes three bytes
    // in UTF-8 but two columns.
    for (const std::string& line : SplitLines(help)) EXPECT_LE(DisplayWidth(line), 80) << line;
}

// Every text of the command tables has its translations: a summary or an
// option's help that a table forgot to mark would stay English.
TEST(CliTranslations, EveryTableTextIsTranslatedAndTheTableIsOrdered) {
    std::vector<const char*> texts;
    for (const TCommand* c : Commands) {
        texts.push_back(c->Summary);
        // Some options have an empty help text; there is nothing in it to translate, so it would
        // fail the check below.
        for (const TOptionSpec& o : c->Options)
            if (*o.Help != '\0') texts.push_back(o.Help);
    }
    for (const char* text : texts) {
        // A text the table does not know comes back as it went in, so getting something different
        // is the sign that a translation was found.
        EXPECT_NE(Translated(Traditional, text), text) << text;
        EXPECT_NE(Translated(Simplified, text), text) << text;
        // English is the language of the sources, so its look-up must hand the text back
        // unchanged.
        EXPECT_EQ(Translated(English, text), text);
    }
    // The look-up is a binary search.
    for (std::size_t i = 1; i < CliTranslationCount; ++i)
        EXPECT_LT(CliTranslations[i - 1].Source, CliTranslations[i].Source) << CliTranslations[i].Source;
    // Parts are put in the order the translation names them.
    EXPECT_EQ(Msg("%1 (%2 for %3)", {std::string("a"), std::string("b"), std::string("c")}).In(Traditional), "a (b c)");
    // An argument that is itself a message is translated on its own, even where the text around it
    // has no translation: "Options:" becomes 选项： inside an English frame.
    EXPECT_EQ(Msg("not a marked text %1", {Msg("Options:")}).In(Simplified), "not a marked text 选项：");
}

// Each command's help, and the usage, fit 80 columns in every language,
// and the help is wholly translated.
TEST(CliTranslations, EveryHelpFitsEightyColumnsInEveryLanguage) {
    for (const TLanguage language : {Traditional, Simplified, English}) {
        std::vector<std::string> helps;
        for (const TCommand* c : Commands) helps.push_back(CommandHelp(*c, language));
        for (const std::string& help : helps) {
            for (const std::string& line : SplitLines(help)) EXPECT_LE(DisplayWidth(line), 80) << line;
            if (language != English) {
                // An English sentence that slipped through in a command's help would show by this
                // word.
                EXPECT_EQ(help.find("Prints"), std::string::npos) << help;
            }
        }
        for (const TCommand* c : Commands) {
            if (language != English) {
                // The description is also checked directly, which catches one left in English
                // whatever words it uses. English is passed over because there the source itself
                // is the right answer.
                EXPECT_NE(Translated(language, c->Description), c->Description) << c->Name;
            }
        }
    }
}

// The English grid keeps within 76 columns, each short form under its day.
TEST(MonthGridInEnglish, EveryLineFitsAndTheShortFormsStandUnderTheirDays) {
    TGridStyle style;
    // The style holds only a pointer to the names, so they have to outlive each grid drawn with
    // it.
    style.Names = &NamesOf(English);
    for (int month = 1; month <= 12; ++month) {
        const std::string grid = MonthGridText(2025, month, style);
        for (const std::string& line : SplitLines(grid)) {
            if (line.find("Year of the") != std::string::npos) continue;  // the title may be longer
            // Seven day cells with one column between neighbours make six gaps: with cells of 10
            // columns, 7 * 10 + 6 = 76.
            EXPECT_LE(DisplayWidth(line), 7 * EnglishCellWidth + 6) << line;
        }
    }
    const std::vector<std::string> march = SplitLines(MonthGridText(2025, 3, style));
    // 5 March 2025, a Wednesday: Awakening of Insects, "Insects" under it.
    std::size_t at = 0;
    while (at < march.size() && march[at].find("Insects") == std::string::npos) ++at;
    // The search above stops at the end of the grid if the word is nowhere, and march[at] would
    // then read past the last line.
    ASSERT_LT(at, march.size());
    // The day's number is looked for one line higher. With at being 0, at - 1 would wrap round to
    // a huge index.
    ASSERT_GT(at, 0u);
    // The spaces on both sides keep 15 and 25 from matching. The offset found is that of the
    // leading space, so the digit itself stands at day + 1.
    const std::size_t day = march[at - 1].find(" 5 ");
    ASSERT_NE(day, std::string::npos);
    EXPECT_LE(march[at].find("Insects"), day + 1);
    // Together with the line before, this asks that the word cover the digit's place. With " 5 "
    // at 34 the digit is at 35, so "Insects" must start at 35 or earlier and end at 36 or later; a
    // start at 30 ends at 37 and passes.
    EXPECT_GE(march[at].find("Insects") + std::string("Insects").size(), day + 2);
}

}  // namespace
