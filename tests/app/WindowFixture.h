// WindowFixture: the real main window, shown offscreen, created on 18 September
// 2024 at 10:30 with English month and weekday names, every error report it
// makes recorded instead of shown.
#pragma once

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/LocaleNames.h"
#include "platform/Memo.h"

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetTimeLocale("C");
        SetErrorSink([this](const TErrorReport& r) { OnError(r); });
        SetClockSource([] { return EncodeDate(2024, 9, 18) + EncodeTime(10, 30, 0, 0); });
        form = std::make_unique<TForm1>();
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
        for (const QString& l : form->bsSkinMemo1->Lines()) lines.push_back(l.toStdString());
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
    std::unique_ptr<TForm1> form;
};
