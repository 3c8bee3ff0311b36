#include "app/Form1.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QMenu>
#include <QTabBar>

#include "app/DaysMessages.h"
#include "app/Icon.h"
#include "app/Layout.h"
#include "app/OwnDaysDialog.h"
#include "app/QueryPage.h"
#include "app/Skin.h"
#include "app/TodayPanel.h"
#include "app/WatchedDays.h"
#include "holidays/HolidaySources.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/UiLanguage.h"
#include "widgets/CnMonthCalendar.h"

namespace {

constexpr int ClientWidth = 800;
constexpr int ClientHeight = 570;
constexpr TDate DesignDate = 40240;  // 3 March 2010, replaced by ShowNow

}  // namespace

TForm1::TForm1(QWidget* Parent, const std::string& DaysFile) : QWidget(Parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Qorvane: Yuelin V1.0"));
    setWindowIcon(YuelinIcon());
    // A fixed frame: system menu, minimize and close; no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(CharacterHeightFont(Tahoma, 11));

    CreateControls();
    Skin();
    LoadHolidays();
    LoadOwnDays(DaysFile);
    BindHandlers();
    GuardHandler([this] { ShowNow(); });
}

bool TForm1::event(QEvent* Event) {
    if (Event->type() == QEvent::ApplicationPaletteChange) Skin();
    return QWidget::event(Event);
}

void TForm1::closeEvent(QCloseEvent* Event) {
    if (!hideOnClose) {
        QWidget::closeEvent(Event);
        return;
    }
    Event->ignore();
    hide();
    emit hiddenOnClose();
}

const TDayFacts& TForm1::TodayFacts() const { return todayPanel->Facts(); }

void TForm1::Present() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void TForm1::ShowTodayReport() {
    pages->SetActivePageIndex(0);
    GuardHandler([this] {
        queryPage->ShowTodayInInputs();
        queryPage->Calculate();
    });
    Present();
}

void TForm1::Skin() { ApplySkin(this, calendar, queryPage->ReportArea()); }

void TForm1::LoadHolidays() {
    const THolidayEnvironment environment = THolidayEnvironment::OfProcess();
    THolidayLoad load = ::LoadHolidays(HolidayFolders(RegionOf(environment), environment));
    // A bad file costs its year only: the window opens all the same.
    for (const std::string& error : load.Errors) qWarning("%s", error.c_str());
    holidays = std::make_shared<const THolidayCalendar>(std::move(load.Calendar));
    if (!holidays->Empty())
        calendar->SetHolidayLookup([schedule = holidays](const TCivilDate& Date) { return schedule->StatusOf(Date); });
    todayPanel->SetHolidays(holidays);
}

void TForm1::LoadOwnDays(const std::string& DaysFile) {
    ownDays = new TWatchedDays(DaysPlaceOf(DaysFile, TDaysEnvironment::OfProcess()), this);
    connect(ownDays, &TWatchedDays::changed, this, [this] { ShowOwnDays(); });
    ShowOwnDays();
}

void TForm1::ShowOwnDays() {
    const std::shared_ptr<const TUserDayCalendar> days = ownDays->Calendar();
    if (days->Empty())
        calendar->SetOwnDayLookup({});
    else
        calendar->SetOwnDayLookup([days](const TCivilDate& Date) { return days->OwnDaysOn(Date); });
    const TDaysStoreError& error = ownDays->LoadError();
    const QString file = QString::fromStdString(ownDays->Place().File.filename().string());
    if (error.Failure == TDaysStoreFailure::Refused)
        todayPanel->SetOwnDays(days, TDaysMessages::ProblemBrief(error.Problem, file), DaysErrorText(error));
    else if (error)
        //: The today panel's line for a file of days that cannot be read at all (%1: its name).
        todayPanel->SetOwnDays(days, tr("無法讀取 %1").arg(file), DaysErrorText(error));
    else
        todayPanel->SetOwnDays(days);
}

void TForm1::OpenOwnDays() {
    if (!ownDaysDialog) {
        ownDaysDialog = new TOwnDaysDialog(ownDays, this);
        Skin();  // the dialog's controls take the window's look
    }
    ownDaysDialog->show();
    ownDaysDialog->raise();
    ownDaysDialog->activateWindow();
}

void TForm1::OpenOwnDays(const TCivilDate& Date) {
    OpenOwnDays();
    ownDaysDialog->StartNewDayOn(Date);
}

void TForm1::CalendarMenu(QMenu* Menu, int N) {
    QMenu* menu = Named(Menu, "OwnDaysMenu");
    menu->addAction(tr("我的日子…"), this, [this] { OpenOwnDays(); });
    int y, m, d;
    if (N >= 0 && calendar->CellShowsDay(N) && DecodeDate(calendar->CellDate(N), y, m, d)) {
        const TCivilDate date{y, m, d};
        //: The calendar's menu: a new day of the user's on the date of the cell (%1) under the pointer.
        menu->addAction(tr("把 %1 加入我的日子…").arg(UiLocale().toString(QDate(y, m, d), QLocale::ShortFormat)),
                        this, [this, date] { OpenOwnDays(date); });
    }
}

void TForm1::CreateControls() {
    splitter = Named(new QFrame(this), "bsSkinSplitter1");
    splitter->setGeometry(0, 0, 3, ClientHeight);
    //: What a screen reader calls the strip along the window's left edge.
    splitter->setAccessibleName(tr("分隔線"));

    calendar = Named(new TCnMonthCalendar(this), "CnMonthCalendar1");
    calendar->setGeometry(3, 0, 335, 300);
    calendar->setFont(CharacterHeightFont(SongTi, 12));
    calendar->CalColors()->SetDaySelectTextColor(0x00FFFFFF);
    calendar->SetShowMonthButton(true);
    calendar->SetShowYearButton(true);
    calendar->SetDate(DesignDate);

    pages = Named(new TPageControl(this), "bsSkinPageControl1");
    pages->setGeometry(340, 0, 460, 569);
    pages->tabBar()->setFont(CellHeightFont(Arial, 14));

    todayPanel = new TTodayPanel(this);
    todayPanel->setGeometry(0, 305, 338, 264);

    queryPage = new TQueryPage(calendar, todayPanel);
    pages->AddPage(queryPage, tr("月歷尋找"));
    pages->SetActivePageIndex(0);

    timer = Named(new TTimer(this), "Timer1");
    timer->SetInterval(1000);

    // The page control takes the focus on its tabs; the button of the user's
    // days, under the calendar, comes between.
    setTabOrder(calendar, todayPanel->OwnDaysButton());
    setTabOrder(todayPanel->OwnDaysButton(), pages->tabBar());
    queryPage->ChainFocusAfter(pages->tabBar());
}

void TForm1::BindHandlers() {
    // One handler for the calendar's change and click, with the query page in
    // front: a click on another day reports the day the calendar leaves, then
    // the change the day it takes.
    const auto report = [this](QObject*) {
        if (pages->ActivePageIndex() == 0) queryPage->ReportCalendarDay();
    };
    calendar->OnChange = report;
    calendar->OnClick = report;
    pages->OnChange = [this](QObject*) {
        if (pages->ActivePageIndex() == 0) queryPage->Calculate();
    };
    timer->OnTimer = [this](QObject*) { Tick(); };
    todayPanel->OwnDaysButton()->OnClick = [this](QObject*) { OpenOwnDays(); };
    calendar->OnContextMenu = [this](QMenu* Menu, int Cell) { CalendarMenu(Menu, Cell); };
}

void TForm1::ShowNow() {
    Tick();
    queryPage->ShowTodayInInputs();
    calendar->SetDate(Now());
}

void TForm1::Tick() {
    if (!todayPanel->Refresh()) return;  // the rest changes only with the day (the first tick's included)
    const TTodayPanel::TToday& today = todayPanel->Today();
    calendar->SetTodayDate(EncodeDate(today.Year, today.Month, today.Day));
    if (ownDaysDialog) ownDaysDialog->Refresh();
    emit dayChanged();
}
