// WindowFixture: the real main window, shown offscreen, created on 18 September
// 2024 at 10:30 with English month and weekday names and the shipped schedule
// of days off (HolidayData.h), every error report it makes recorded instead
// of shown. Its controls are found by their layout names, as Control finds any
// control of a window.
#pragma once

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "tests/app/HolidayData.h"
#include "widgets/CnMonthCalendar.h"

// The control of a window with that layout name; the test fails without one.
template <typename T = QWidget>
T* Control(const QObject& Window, const char* Name) {
    T* control = Window.findChild<T*>(QString::fromUtf8(Name));
    EXPECT_NE(control, nullptr) << Name;
    return control;
}

// What the window's timer does on a tick, now.
inline void Tick(const QObject& Window) {
    TTimer* timer = Control<TTimer>(Window, "Timer1");
    timer->OnTimer(timer);
}

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        SetErrorSink([this](const TErrorReport& r) { OnError(r); });
        SetClockSource([] { return EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0); });
        form = std::make_unique<TForm1>();
        FindControls();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        form.reset();
        SetClockSource({});
        SetErrorSink({});
        SetTimeLocale("");
    }

    virtual void OnError(const TErrorReport& Report) { errors.push_back(Report.Text); }

    // What the report area holds.
    std::vector<std::string> Report() const {
        std::vector<std::string> lines;
        for (const QString& l : reportArea->Lines()) lines.push_back(l.toStdString());
        return lines;
    }
    // Empties an input with the keyboard, then types Text into it.
    static void Type(TEdit* Edit, const std::string& Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Backspace);
        QTest::keyClicks(Edit, QString::fromStdString(Text));
    }

    std::vector<std::string> errors;
    THolidayData holidayData;
    std::unique_ptr<TForm1> form;
    TCnMonthCalendar* calendar = nullptr;
    TPageControl* pages = nullptr;
    TEdit *yearInput = nullptr, *monthInput = nullptr, *dayInput = nullptr, *hourInput = nullptr;
    TUpDown *yearSpinner = nullptr, *monthSpinner = nullptr, *daySpinner = nullptr, *hourSpinner = nullptr;
    TButton *queryButton = nullptr, *todayButton = nullptr;
    TMemo* reportArea = nullptr;

private:
    void FindControls() {
        calendar = Control<TCnMonthCalendar>(*form, "CnMonthCalendar1");
        pages = Control<TPageControl>(*form, "bsSkinPageControl1");
        yearInput = Control<TEdit>(*form, "bsSkinEdit1");
        monthInput = Control<TEdit>(*form, "bsSkinEdit2");
        dayInput = Control<TEdit>(*form, "bsSkinEdit3");
        hourInput = Control<TEdit>(*form, "bsSkinEdit4");
        yearSpinner = Control<TUpDown>(*form, "UpDown1");
        monthSpinner = Control<TUpDown>(*form, "UpDown2");
        daySpinner = Control<TUpDown>(*form, "UpDown3");
        hourSpinner = Control<TUpDown>(*form, "UpDown4");
        queryButton = Control<TButton>(*form, "bsSkinButton2");
        todayButton = Control<TButton>(*form, "bsSkinButton1");
        reportArea = Control<TMemo>(*form, "bsSkinMemo1");
    }
};
