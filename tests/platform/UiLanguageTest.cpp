// The window's language: choosing one installs its translator, its locale
// and its name table, and choosing Traditional Chinese again takes them back.
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <gtest/gtest.h>
#include <string>

#include "platform/UiLanguage.h"

namespace {

class UiLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { SetUiLanguage(TLanguage::Traditional); }
};

// A text of the window in each language, its date, its calendar words and the
// face that gives its Chinese characters their forms: the compiled
// translations are embedded in the program, so this holds in the build tree.
TEST_F(UiLanguageTest, EachLanguageBringsItsTranslationLocaleNamesAndGlyphForms) {
    const struct {
        TLanguage language;
        const char *today, *date, *festival, *cjkFace;
    } rows[] = {
        {TLanguage::Traditional, "今天(&T)", "2025年10月6日", "中秋節", "AR PL UMing TW"},
        {TLanguage::Simplified, "今天(&T)", "2025年10月6日", "中秋节", "AR PL UMing CN"},
        {TLanguage::English, "&Today", "6 October 2025", "Mid-Autumn Festival", "AR PL UMing TW"},
        {TLanguage::Traditional, "今天(&T)", "2025年10月6日", "中秋節", "AR PL UMing TW"},  // and back
    };
    for (const auto& r : rows) {
        SetUiLanguage(r.language);
        const char* tag = TagOf(r.language);
        EXPECT_EQ(UiLanguage(), r.language) << tag;
        EXPECT_EQ(QCoreApplication::translate("TQueryPage", "今天(&T)").toStdString(), r.today) << tag;
        const std::string date = QLocale().toString(QDate(2025, 10, 6), QLocale::LongFormat).toStdString();
        EXPECT_NE(date.find(r.date), std::string::npos) << tag << ": " << date;
        EXPECT_EQ(UiNames().Festival(TFestival::ZhongQiu), r.festival) << tag;
        EXPECT_EQ(QFont::substitutes(QStringLiteral("Tahoma")).value(1).toLower(), QString(r.cjkFace).toLower()) << tag;
    }
}

TEST_F(UiLanguageTest, OnlyTheTranslatedLanguagesHaveATranslationFile) {
    EXPECT_EQ(TranslationName(TLanguage::Traditional), QString());
    EXPECT_EQ(TranslationName(TLanguage::Simplified), QStringLiteral("yuelin_zh_CN"));
    EXPECT_EQ(TranslationName(TLanguage::English), QStringLiteral("yuelin_en"));
}

}  // namespace
