// A month calendar set up as the main window uses it (335 x 300, 宋体 at 12 px,
// white selected text), on screen offscreen, on 3 March 2010, with the clock
// fixed on 15 March 2010 and every error and event recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "widgets/CnMonthCalendar.h"

inline std::string DateText(TDate D) { return FormatDateTime("yyyy-mm-dd", D); }

// A pixel's colour as the calendar's colour properties hold one.
inline TColor ToTColor(const QColor& C) { return TColor(C.red()) | TColor(C.green()) << 8 | TColor(C.blue()) << 16; }

// Collects the regions the widget is asked to paint.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* W) : widget_(W) { W->installEventFilter(this); }
    ~PaintSpy() override { widget_->removeEventFilter(this); }
    QRegion Painted;
    int Paints = 0;

protected:
    bool eventFilter(QObject* O, QEvent* E) override {
        if (O == widget_ && E->type() == QEvent::Paint) {
            Painted += static_cast<QPaintEvent*>(E)->region();
            ++Paints;
        }
        return false;
    }

private:
    QWidget* widget_;
};

class CalendarTest : public ::testing::Test {
protected:
    static constexpr double TodaySerial = 40252;  // 15 March 2010

    void SetUp() override {
        SetClockSource([] { return TodaySerial + 0.4; });
        SetErrorSink([this](const TErrorReport& r) { Errors.push_back(r.Text); });
        Cal = std::make_unique<TCnMonthCalendar>();
        Cal->resize(335, 300);
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(12);
        Cal->setFont(font);
        Cal->CalColors()->SetDaySelectTextColor(clWhite);
        Cal->SetDate(EncodeDate(2010, 3, 3));
        Cal->OnChange = [this](QObject* Sender) {
            EXPECT_EQ(Sender, Cal.get());
            Log.push_back("change " + DateText(Cal->Date()));
        };
        Cal->OnClick = [this](QObject* Sender) {
            EXPECT_EQ(Sender, Cal.get());
            Log.push_back("click " + DateText(Cal->Date()));
        };
        Cal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Cal.get()));
        Settle();
    }

    void TearDown() override {
        Cal.reset();
        SetClockSource({});
        SetErrorSink({});
    }

    // Runs the pending repaints.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // What an action asks to repaint.
    template <typename Action>
    QRegion PaintedBy(Action&& act) {
        Settle();
        PaintSpy spy(Cal.get());
        act();
        Settle();
        return spy.Painted;
    }

    static TDate D(int Y, int M, int Dd) { return EncodeDate(Y, M, Dd); }

    QRect CellOf(TDate Day) const { return Cal->CellRect(Cal->CellIndexOf(Day)); }
    QPoint CellCentre(TDate Day) const { return CellOf(Day).center(); }

    QImage Shot() const { return Cal->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<TCnMonthCalendar> Cal;
    std::vector<std::string> Log;
    std::vector<std::string> Errors;
};
