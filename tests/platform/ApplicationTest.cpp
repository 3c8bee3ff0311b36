/*
 * Checks that an exception leaving a Qt event handler or a guarded callable becomes one report to
 * the error sink while the program runs on, and that the design's font names resolve to the
 * expected installed fonts. The sinks write into a vector local to the test, so a test that sets
 * one clears it before that vector goes away.
 */
#include "platform/Application.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/DateTime.h"

namespace {

// A widget whose key handler throws, as a handler that builds an impossible date does.
class Thrower : public QWidget {
public:
    int handled = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        ++handled;
        // 2023 is no leap year, so EncodeDate throws and the exception leaves through Qt's event
        // delivery.
        if (e->key() == Qt::Key_X) EncodeDate(2023, 2, 29);
    }
};

TEST(Application, AnExceptionLeavingAHandlerIsReportedOnceAndTheLoopGoesOn) {
    // The cast is unchecked: the test program must have created a TApplication beforehand.
    auto* app = static_cast<TApplication*>(QCoreApplication::instance());
    app->SetTitle("Yuelin test");
    std::vector<TErrorReport> reports;
    SetErrorSink([&](const TErrorReport& r) { reports.push_back(r); });
    Thrower w;
    w.show();
    QTest::keyClick(&w, Qt::Key_X);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Title, "Yuelin test");
    EXPECT_EQ(reports[0].Text, "Invalid argument to date encode");
    // A key that doesn't throw: handled rises to 2, the report count stays.
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(w.handled, 2);
    EXPECT_EQ(reports.size(), 1u);
    SetErrorSink({});
}

TEST(Application, GuardHandlerReportsWhatItCatches) {
    std::vector<TErrorReport> reports;
    SetErrorSink([&](const TErrorReport& r) { reports.push_back(r); });
    bool after = false;
    GuardHandler([] { throw EDateError(); });
    // Runs only if the guard before it returned normally.
    GuardHandler([&] { after = true; });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text, "Invalid argument to date encode");
    EXPECT_TRUE(after);
    SetErrorSink({});
}

TEST(Application, DesignFacesResolveToInstalledFontsWithChineseGlyphs) {
    for (const char* face : {"宋体", "新細明體", "Tahoma", "Arial"}) {
        QFont font{QString::fromUtf8(face)};
        QFontMetrics metrics(font);
        EXPECT_TRUE(metrics.inFontUcs4(U'曆') || QFontInfo(font).family().contains("UMing")) << face;
    }
    // One CJK face for both Chinese design faces: Taiwan's glyph forms for Traditional text.
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("宋体"))).family(), "AR PL UMing TW");
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("新細明體"))).family(), "AR PL UMing TW");
    EXPECT_EQ(QFontInfo(QFont("Tahoma")).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
}

}  // namespace
