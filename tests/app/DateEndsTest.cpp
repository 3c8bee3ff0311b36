// The real window with its month calendar on the first and the last day the
// calendar has, 1 January 0001 and 31 December 9999: it paints them (blank
// cells beyond the range, no lunar text after the lunar table's last year),
// and every step past either end reports the date error and changes nothing.
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/DateReport.h"
#include "app/Form1.h"
#include "app/QueryPage.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "tests/app/WindowFixture.h"

namespace {

const std::string kDateError = "Invalid argument to date encode";

class DateEnds : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        cal = calendar;
    }

    // Everything a failed step must leave as it was.
    struct TState {
        TDate date, first, view;
        std::vector<std::string> report;
        std::vector<std::string> inputs;
        bool operator==(const TState&) const = default;
    };
    TState State() const {
        std::vector<std::string> inputs;
        for (const TEdit* e : {yearInput, monthInput, dayInput, hourInput})
            inputs.push_back(e->Text().toStdString());
        return {cal->Date(), cal->FirstDate(), cal->ViewDate(), Report(), inputs};
    }

    // The cell of the grid's n-th day as grabbed; its fill, sampled inside the today frame.
    struct TCell {
        QRect box;
        QRgb fill;
    };
    TCell CellOf(const QImage& Image, int N) const {
        const QRect r(cal->DaysRect().x() + (N % 7) * cal->CellWidth(), cal->DaysRect().y() + (N / 7) * cal->CellHeight(),
                      cal->CellWidth(), cal->CellHeight());
        return {r, Image.pixel(r.x() + 1, r.y() + 1)};
    }
    // Whether anything is drawn in Box (less a margin of 3 pixels for the cell's frames) besides the fill.
    static bool Inked(const QImage& Image, QRect Box, QRgb Fill) {
        Box.adjust(3, 3, -3, -3);
        for (int y = Box.top(); y <= Box.bottom(); ++y)
            for (int x = Box.left(); x <= Box.right(); ++x)
                if (Image.pixel(x, y) != Fill) return true;
        return false;
    }
    // The band of a cell where its lunar text (or solar term) is drawn, under the day number.
    QRect LunarBand(const QRect& Cell) const {
        const int top = (cal->CellHeight() / 5) * 3;
        return {Cell.x(), Cell.y() + top, Cell.width(), (cal->CellHeight() / 5) * 2};
    }

    QImage Grab() const {
        QImage image = cal->grab().toImage();
        EXPECT_EQ(image.devicePixelRatio(), 1.0);
        return image;
    }

    TCnMonthCalendar* cal = nullptr;
};

TEST_F(DateEnds, TheFirstDayPaintsWithBlankCellsBeforeIt) {
    cal->SetDate(EncodeDate(1, 1, 1));
    EXPECT_EQ(Report(), DateReportLines(1, 1, 1, 10));
    const QImage image = Grab();
    EXPECT_TRUE(errors.empty());
    int blank = 0;
    for (int n = 0; n < 42; ++n) {
        const TDate d = cal->FirstDate() + n;
        const TCell c = CellOf(image, n);
        if (d < MinDateDays) {
            ++blank;
            EXPECT_FALSE(Inked(image, c.box, c.fill)) << "cell " << n << " before the calendar";
        } else {
            // Year 1 lies inside the lunar table: every day has its text.
            EXPECT_TRUE(Inked(image, LunarBand(c.box), c.fill)) << "cell " << n;
        }
    }
    EXPECT_EQ(blank, 1);  // 1 January 0001 was a Monday
}

TEST_F(DateEnds, TheLastDayPaintsWithoutLunarTextsAndBlankCellsAfterIt) {
    cal->SetDate(EncodeDate(9999, 12, 31));
    // The report ends with 2100, and says so; the inputs keep today.
    EXPECT_EQ(yearInput->Text(), "2024");
    EXPECT_EQ(Report(), std::vector<std::string>{TQueryPage::ReportEndNotice});
    const QImage image = Grab();
    EXPECT_TRUE(errors.empty());
    int blank = 0, terms = 0;
    for (int n = 0; n < 42; ++n) {
        const TDate d = cal->FirstDate() + n;
        const TCell c = CellOf(image, n);
        if (d > MaxDateDays) {
            ++blank;
            EXPECT_FALSE(Inked(image, c.box, c.fill)) << "cell " << n << " after the calendar";
            continue;
        }
        // Past 2100 the lunar conversion has no answer: only a solar term is written under the number.
        const bool term = !cal->GetJieQi(d).isEmpty();
        terms += term;
        EXPECT_EQ(Inked(image, LunarBand(c.box), c.fill), term) << "cell " << n;
        EXPECT_TRUE(Inked(image, c.box, c.fill)) << "cell " << n << " has its day number";
    }
    EXPECT_EQ(blank, 8);  // 31 December 9999 was a Friday: eight days of a year 10000 would follow
    EXPECT_GE(terms, 2);  // 大雪 and 冬至
}

TEST_F(DateEnds, StepsPastEitherEndReportTheDateErrorAndChangeNothing) {
    struct Step {
        const char* name;
        Qt::Key key;         // or Qt::Key_unknown for a label
        const char* label;
    };
    const struct {
        TDate from;
        std::vector<Step> steps;
    } ends[] = {
        {EncodeDate(1, 1, 1), {{"Left", Qt::Key_Left, nullptr}, {"Up", Qt::Key_Up, nullptr},
                               {"Page Up", Qt::Key_PageUp, nullptr}, {"<", Qt::Key_unknown, "lblPrevMonth"},
                               {"<<", Qt::Key_unknown, "lblPrevYear"}}},
        {EncodeDate(9999, 12, 31), {{"Right", Qt::Key_Right, nullptr}, {"Down", Qt::Key_Down, nullptr},
                                    {"Page Down", Qt::Key_PageDown, nullptr}, {">", Qt::Key_unknown, "lblNextMonth"},
                                    {">>", Qt::Key_unknown, "lblNextYear"}}},
    };
    for (const auto& end : ends) {
        cal->SetDate(end.from);
        cal->setFocus();
        for (const Step& s : end.steps) {
            errors.clear();
            const TState before = State();
            if (s.label) {
                auto* label = cal->findChild<QLabel*>(s.label);
                ASSERT_TRUE(label && label->isVisible()) << s.label;
                QTest::mouseClick(label, Qt::LeftButton);
            } else {
                QTest::keyClick(cal, s.key);
            }
            EXPECT_EQ(errors, std::vector<std::string>{kDateError}) << s.name;
            EXPECT_TRUE(State() == before) << s.name;
        }
        // Home and End on the first and last day stay where they are, without an error.
        errors.clear();
        const TState before = State();
        QTest::keyClick(cal, Qt::Key_Home);
        QTest::keyClick(cal, Qt::Key_End);
        QTest::keyClick(cal, end.from == EncodeDate(1, 1, 1) ? Qt::Key_Home : Qt::Key_End);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(cal->Date(), end.from);
        EXPECT_EQ(Report(), before.report);
    }
}

}  // namespace
