// Form1: the main window.
//
// One fixed 800 x 570 window: the month calendar at the top left, the today
// panel (GroupBox1) below it, and on the right a page control whose query page
// holds the year, month, day and hour inputs with their spinners, the Calculate
// and Today buttons and the report area. Every control carries its layout name
// as its objectName. Creating the window lays out the controls, applies the
// skin and runs FormCreate, which fills the today panel, puts today into the
// inputs and moves the calendar to the current moment. Screen readers find
// every control named in the window's language (UiText).
//
//   TForm1 form;      // today panel, inputs and calendar already show today
//   form.show();
#pragma once

#include <QWidget>

#include "widgets/CnMonthCalendar.h"

class QFrame;
class QGroupBox;
class TButton;
class TEdit;
class TLabel;
class TLinkLabel;
class TMemo;
class TPageControl;
class TTimer;
class TUpDown;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* Parent = nullptr);

    // The window's controls, named as in its layout.
    QFrame* bsSkinSplitter1;
    TCnMonthCalendar* CnMonthCalendar1;
    TPageControl* bsSkinPageControl1;
    QWidget* QueryPage;  // the page 月歷尋找
    TEdit* bsSkinEdit1;
    TUpDown* UpDown1;
    TLabel* bsSkinStdLabel1;  // 年
    TEdit* bsSkinEdit2;
    TUpDown* UpDown2;
    TLabel* bsSkinStdLabel2;  // 月
    TEdit* bsSkinEdit3;
    TUpDown* UpDown3;
    TLabel* bsSkinStdLabel3;  // 日
    TEdit* bsSkinEdit4;
    TUpDown* UpDown4;
    TLabel* bsSkinStdLabel4;  // 時
    TButton* bsSkinButton2;   // 計算
    TButton* bsSkinButton1;   // 今天
    TMemo* bsSkinMemo1;
    QGroupBox* GroupBox1;
    TLabel *bsSkinStdLabel33, *bsSkinStdLabel24;  // 陽曆
    TLabel *bsSkinStdLabel19, *bsSkinStdLabel23;  // 陰曆
    TLabel *bsSkinStdLabel27, *bsSkinStdLabel22;  // 年
    TLabel *bsSkinStdLabel26, *bsSkinStdLabel21;  // 月
    TLabel *bsSkinStdLabel25, *bsSkinStdLabel20;  // 日
    TLabel *bsSkinStdLabel11, *bsSkinStdLabel17;  // 時
    TLabel* bsSkinStdLabel18;                     // clock
    TLabel *bsSkinStdLabel32, *bsSkinStdLabel34;  // 星座
    TLabel *bsSkinStdLabel31, *bsSkinStdLabel35;  // 二十八宿
    TLabel *bsSkinStdLabel30, *bsSkinStdLabel36;  // 納音五行
    TLabel *bsSkinStdLabel29, *bsSkinStdLabel37;  // 本日節氣
    TLabel *bsSkinStdLabel28, *bsSkinStdLabel38;  // 每日胎神
    TLinkLabel* bsSkinLinkLabel1;
    TTimer* Timer1;

    // Today's date and hour as of the last refresh of the today panel.
    quint16 TodayYear = 0;
    quint16 TodayMonth = 0;
    quint16 TodayDay = 0;
    quint16 TodayHour = 0;
    // Today's lunar date; a date outside the lunar range keeps the last one.
    int TodayLunarYear = 0;
    int TodayLunarMonth = 0;
    int TodayLunarDay = 0;
    bool TodayIsLeapMonth = false;

    // The date and hour read from the query inputs.
    quint16 QueryYear = 0;
    quint16 QueryMonth = 0;
    quint16 QueryDay = 0;
    quint16 QueryHour = 0;

    // Handlers.
    void FormCreate(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void bsSkinEdit1KeyPress(QObject* Sender, QChar& Key);
    void bsSkinEdit1Change(QObject* Sender);
    void bsSkinEdit2Change(QObject* Sender);
    void bsSkinEdit3Change(QObject* Sender);
    void bsSkinEdit4Change(QObject* Sender);
    void bsSkinButton2Click(QObject* Sender);
    void bsSkinButton1Click(QObject* Sender);
    void bsSkinPageControl1Change(QObject* Sender);
    void CnMonthCalendar1Click(QObject* Sender);

    // The date report of the query inputs.
    void ConvertEditToDate();
    void Calc();

protected:
    // A new application palette can ask for the other scheme of the skin.
    bool event(QEvent* Event) override;

private:
    void ShowTodayInInputs();
    void ShowReport(TDate Day);
    void CreateControls();
    void CreateQueryPage();
    void CreateTodayPanel();
    void NameControls();
    void BindHandlers();
};
