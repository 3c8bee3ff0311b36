#include "app/Form1.h"

#include <QFrame>
#include <QTabBar>

#include "app/Icon.h"
#include "app/Layout.h"
#include "app/QueryPage.h"
#include "app/Skin.h"
#include "app/TodayPanel.h"
#include "holidays/HolidaySources.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "widgets/CnMonthCalendar.h"

namespace {

constexpr int ClientWidth = 800;
constexpr int ClientHeight = 570;
constexpr TDate DesignDate = 40240;  // 3 March 2010, replaced by ShowNow

}  // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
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
    BindHandlers();
    GuardHandler([this] { ShowNow(); });
}

bool TForm1::event(QEvent* Event) {
    if (Event->type() == QEvent::ApplicationPaletteChange) Skin();
    return QWidget::event(Event);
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

    // The page control takes the focus on its tabs.
    setTabOrder(calendar, pages->tabBar());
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
}

void TForm1::ShowNow() {
    Tick();
    queryPage->ShowTodayInInputs();
    calendar->SetDate(Now());
}

void TForm1::Tick() {
    todayPanel->Refresh();
    const TTodayPanel::TToday& today = todayPanel->Today();
    calendar->SetTodayDate(EncodeDate(today.Year, today.Month, today.Day));  // does nothing but at midnight
}
