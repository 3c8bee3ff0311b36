// The window's look under the application's palette, read from grabbed
// pixels: the light scheme, every kind of text readable under a dark palette,
// and the report area that fits each line of the solar-term table.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <cmath>
#include <map>

#include "app/Skin.h"
#include "app/WatchedDays.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/PageControl.h"
#include "tests/app/WindowFixture.h"
#include "widgets/NavigationLabel.h"

namespace {

// Relative luminance and contrast ratio, as WCAG defines them.
double Luminance(const QColor& C) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(C.redF()) + 0.7152 * linear(C.greenF()) + 0.0722 * linear(C.blueF());
}

double Contrast(const QColor& A, const QColor& B) {
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How a text in an area stands out: its background is the area's commonest
// colour, the text its pixel that differs most from it.
double TextContrast(const QImage& Shot, const QRect& Area) {
    std::map<QRgb, int> counts;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) ++counts[Shot.pixel(x, y)];
    QRgb back = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, back = rgb;
    double best = 1;
    for (const auto& [rgb, n] : counts) best = std::max(best, Contrast(QColor(rgb), QColor(back)));
    return best;
}

// A dark desktop palette, as dark themes give it.
QPalette DarkDesktopPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), light(240, 240, 240), grey(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(QPalette::Disabled, role, grey);
    return p;
}

// A point inside the today panel, right of its labels.
const QPoint InPanel(300, 305 + 200);

class Skin : public WindowFixture {
protected:
    QImage Shot() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect InForm(const QWidget* W, const QRect& R) const { return QRect(W->mapTo(form.get(), R.topLeft()), R.size()); }
    // Checks the contrast of each kind of text the window shows.
    void ReadEveryText();
};

TEST_F(Skin, PaintsTheLightSkinAndTheWhiteTodayPanel) {
    const QImage shot = form->grab().toImage().scaled(form->size());
    const QColor panel = shot.pixelColor(InPanel);
    const QColor face = shot.pixelColor(339, 302);         // the gap between calendar, panel and pages
    EXPECT_GT(panel.lightness(), 245) << panel.name().toStdString();
    EXPECT_GT(face.lightness(), 200) << face.name().toStdString();
    EXPECT_LT(face.lightness(), panel.lightness()) << "the panel stands out of the window face";
}

// The application palette for as long as it lives.
class TApplicationPalette {
public:
    explicit TApplicationPalette(const QPalette& P) {
        QApplication::setPalette(P);
        QCoreApplication::processEvents();
    }
    ~TApplicationPalette() {
        QApplication::setPalette(FSaved);
        QCoreApplication::processEvents();
    }

private:
    QPalette FSaved = QApplication::palette();
};

TEST_F(Skin, UnderADarkPaletteEveryTextStaysReadable) {
    {
        const TApplicationPalette dark(DarkDesktopPalette());
        EXPECT_LT(Shot().pixelColor(InPanel).lightness(), 60) << "the window follows the palette";
        ReadEveryText();
        TForm1 started;  // a window that starts under the dark palette
        EXPECT_LT(started.grab().toImage().pixelColor(InPanel).lightness(), 60);
    }
    // The desktop's light palette again: the light look again.
    EXPECT_GT(Shot().pixelColor(InPanel).lightness(), 245);
}

void Skin::ReadEveryText() {
    // One of the user's days a week ahead, for its mark and the panel's line.
    if (form->OwnDays()->Days().empty()) {
        TUserDay day;
        day.Name = "媽媽生日";
        day.Rule = {TDayCalendar::Gregorian, 9, 25};
        form->OwnDays()->Change([&](TDaysFile& File) { return !File.Add(day, 946684800).empty(); });
    }
    const QImage shot = Shot();

    TCnMonthCalendar* cal = calendar;
    cal->clearFocus();  // no focus frame over the highlighted day
    // The inside of a cell's day-number band and lunar band, clear of the
    // outline of today; the day-number band also clear of the corner of the
    // badge of a day off (read on its own, below).
    const auto dayBand = [&](TDate Day) {
        const int n = cal->CellIndexOf(Day);
        const QRect r = cal->CellRect(n);
        return InForm(cal, QRect(r.x() + 3, r.y() + 3, cal->BadgeRect(n).left() - r.x() - 3, (r.height() / 5) * 3 - 3));
    };
    // A badge: its fill around its character cut out in the panel's colour.
    const auto badge = [&](TDate Day) { return InForm(cal, cal->BadgeRect(cal->CellIndexOf(Day))); };
    const auto lunarBand = [&](TDate Day) {
        const QRect r = cal->CellRect(cal->CellIndexOf(Day));
        const int top = (r.height() / 5) * 3;
        return InForm(cal, QRect(r.x() + 3, r.y() + top, r.width() - 6, r.height() - top - 3));
    };
    const QRect week = cal->WeekRect();
    QGroupBox* panel = Control<QGroupBox>(*form, "GroupBox1");
    const QSize title = panel->fontMetrics().size(0, panel->title()) + QSize(8, 0);
    const struct {
        const char* what;
        QRect area;
    } texts[] = {
        {"calendar title", InForm(cal, cal->TitleRect())},
        {"navigation label", InForm(cal, cal->findChild<TNavigationLabel*>("lblNextMonth")->geometry())},
        {"weekday names", InForm(cal, QRect(week.x(), week.y(), week.width(), week.height() - 3))},
        {"a weekday of the month", dayBand(EncodeDate(2024, 9, 17))},
        {"a Sunday", dayBand(EncodeDate(2024, 9, 15))},
        {"a Saturday", dayBand(EncodeDate(2024, 9, 14))},
        {"a day of another month", dayBand(EncodeDate(2024, 10, 2))},
        {"the highlighted day", dayBand(EncodeDate(2024, 9, 18))},
        {"a lunar day", lunarBand(EncodeDate(2024, 9, 17))},
        {"the lunar day of another month", lunarBand(EncodeDate(2024, 10, 2))},
        {"the highlighted lunar day", lunarBand(EncodeDate(2024, 9, 18))},
        {"the badge of a day off", badge(EncodeDate(2024, 9, 16))},
        {"the badge of a make-up working day", badge(EncodeDate(2024, 9, 14))},
        {"today panel's title", InForm(panel, QRect(QPoint(10, 0), title))},
        {"today panel's caption", InForm(panel, Control(*form, "bsSkinStdLabel33")->geometry())},
        {"today panel's value", InForm(panel, Control(*form, "bsSkinStdLabel24")->geometry())},
        {"link", InForm(panel, Control(*form, "bsSkinLinkLabel1")->geometry())},
        {"tab", InForm(pages->tabBar(), pages->tabBar()->tabRect(0))},
        {"input", InForm(yearInput, yearInput->rect().adjusted(2, 2, -2, -2))},
        {"unit", InForm(Control(*form, "月歷尋找"), Control(*form, "bsSkinStdLabel1")->geometry())},
        {"button", InForm(queryButton, queryButton->rect().adjusted(2, 2, -2, -2))},
        {"report", InForm(reportArea->viewport(), QRect(0, 0, 300, 40))},
    };
    for (const auto& t : texts) EXPECT_GE(TextContrast(shot, t.area), 4.5) << t.what;
    // The mark of one of the user's days, a shape, not a text: 3:1 (WCAG's non-text contrast).
    const QRect mark = cal->OwnDayMarkRect(cal->CellIndexOf(EncodeDate(2024, 9, 25)));
    EXPECT_GE(TextContrast(shot, InForm(cal, mark)), 3.0) << "the mark of one of the user's days";
    EXPECT_GE(TextContrast(shot, InForm(panel, Control(*form, "OwnDaysValue")->geometry())), 4.5)
        << "the today panel's line of the user's days";
    auto* ownDaysButton = Control<TButton>(*form, "OwnDaysButton");
    EXPECT_GE(TextContrast(shot, InForm(ownDaysButton, ownDaysButton->rect().adjusted(2, 2, -2, -2))), 4.5)
        << "the button of the user's days";

    // The tooltip of a day.
    const QPoint cell = cal->CellRect(cal->CellIndexOf(EncodeDate(2024, 9, 17))).center();
    QHelpEvent hover(QEvent::ToolTip, cell, cal->mapToGlobal(cell));
    QApplication::sendEvent(cal, &hover);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_TRUE(tip);
    const QImage tipShot = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(TextContrast(tipShot, tip->rect().adjusted(2, 2, -2, -2)), 4.5) << "tooltip";
}

// The mark of the user's days stands out of the calendar's panel in both
// schemes, as a shape must (3:1), and its selected form is the selected text.
TEST(SkinSchemes, TheMarkOfTheUsersDaysStandsOutOfThePanel) {
    for (const TSkinScheme* scheme : {&LightScheme(), &DarkScheme()}) {
        const QColor mark(scheme->OwnDay & 0xFF, (scheme->OwnDay >> 8) & 0xFF, (scheme->OwnDay >> 16) & 0xFF);
        EXPECT_GE(Contrast(mark, scheme->Panel), 3.0) << (scheme->Dark ? "dark" : "light");
        EXPECT_GE(Contrast(scheme->AccentText, scheme->Accent), 3.0) << (scheme->Dark ? "dark" : "light");
    }
}

TEST_F(Skin, EachLineOfTheSolarTermTableTakesOneRowOfTheReportArea) {
    QTextDocument* doc = reportArea->document();
    ASSERT_GE(doc->blockCount(), 12);
    const QFontMetricsF metrics(reportArea->font());
    const qreal room = reportArea->viewport()->width() - 2 * doc->documentMargin();
    // The table is the report's last twelve lines (its 20th to 31st when every line is there).
    for (int i = doc->blockCount() - 12; i < doc->blockCount(); ++i) {
        const QTextBlock block = doc->findBlockByNumber(i);
        doc->documentLayout()->blockBoundingRect(block);  // lays the block out
        EXPECT_EQ(block.layout()->lineCount(), 1)
            << block.text().toStdString() << ": " << metrics.horizontalAdvance(block.text()) << " px in " << room;
    }
    EXPECT_TRUE(doc->findBlockByNumber(doc->blockCount() - 12).text().startsWith(QStringLiteral("小寒")));
}

}  // namespace
