/*
 * Puts the program in the tray: a QSystemTrayIcon with today's picture and tooltip, and a menu
 * whose items call the window, the handler for the user's days, the autostart entry or the
 * application. The constructor builds the menu and fills it before giving it to the icon.
 * Afterwards the picture changes through ShowDay, and the autostart tick is read from disk each
 * time the menu opens.
 */
#include "app/TrayIcon.h"

#include <QApplication>
#include <QMenu>
#include <cstring>

#include "app/Autostart.h"
#include "app/Form1.h"
#include "calendar/DayTexts.h"
#include "platform/UiLanguage.h"
#include "widgets/CnMonthCalendar.h"

TTrayIcon::TTrayIcon(TForm1& Window, std::filesystem::path AutostartFile, QObject* Parent)
    : QObject(Parent), window(Window), autostartFile(std::move(AutostartFile)) {
    // The menu has no parent widget: the window may be hidden, or gone first.
    menu = new QMenu();
    menu->setObjectName(QStringLiteral("TrayMenu"));
    icon = new QSystemTrayIcon(this);
    icon->setObjectName(QStringLiteral("TrayIcon"));
    CreateMenu();
    icon->setContextMenu(menu);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        if (Reason == QSystemTrayIcon::Trigger) ToggleWindow();
    });
}

// With no parent to delete it, the menu goes here; the icon is a child and goes later, in
// QObject's destructor.
TTrayIcon::~TTrayIcon() { delete menu; }

void TTrayIcon::CreateMenu() {
    const auto item = [this](const char* Name, const QString& Text, auto Slot) {
        QAction* action = menu->addAction(Text);
        action->setObjectName(QLatin1String(Name));
        connect(action, &QAction::triggered, this, Slot);
        return action;
    };
    item("TrayShow", tr("顯示視窗"), [this] { window.Present(); });
    item("TrayReport", tr("今日報告"), [this] { window.ShowTodayReport(); });
    ownDays = item("TrayOwnDays", tr("我的日子"), [this] {
        if (openOwnDays) openOwnDays();
    });
    ownDays->setVisible(false);
    //: The submenu of the month calendar's modes.
    QMenu* modes = menu->addMenu(tr("月曆顯示"));
    modes->setObjectName(QStringLiteral("TrayMode"));
    window.Calendar().AddModeActions(modes);
    menu->addSeparator();
    autostart = item("TrayAutostart", tr("登入時啟動"), [this](bool Checked) {
        if (const int error = SetAutostart(autostartFile, Checked); error != 0)
            qWarning("yuelin: cannot %s %s: %s", Checked ? "write" : "remove", autostartFile.c_str(), std::strerror(error));
        // Qt has already flipped the tick when triggered arrives, so reading the entry back
        // corrects it if the write or removal failed.
        SyncAutostart();
    });
    autostart->setCheckable(true);
    SyncAutostart();
    // The entry may have come or gone by another hand since.
    connect(menu, &QMenu::aboutToShow, this, &TTrayIcon::SyncAutostart);
    menu->addSeparator();
    item("TrayQuit", tr("結束"), [] { QApplication::quit(); });
}

// setChecked emits toggled but not triggered, so this does not run the slot that writes the entry.
void TTrayIcon::SyncAutostart() { autostart->setChecked(AutostartEnabled(autostartFile)); }

void TTrayIcon::ShowDay(const TDayFacts& Today) {
    const TTrayDay shown = TrayDayOf(Today, UiNames());
    // The first day may equal the default TTrayDay (no text, no festival, no day off); without the
    // null test the icon would then never get a picture.
    if (icon->icon().isNull() || shown != day) icon->setIcon(TrayIconOf(shown));
    day = shown;
    icon->setToolTip(QString::fromStdString(DayDescription(Today, UiNames())));
}

void TTrayIcon::ToggleWindow() {
    // Qt counts a minimized window as visible, so it is tested for too and brought up instead of
    // hidden.
    if (window.isVisible() && !window.isMinimized())
        window.hide();
    else
        window.Present();
}

void TTrayIcon::SetOwnDaysHandler(std::function<void()> Open) {
    openOwnDays = std::move(Open);
    // An empty function hides the item again.
    ownDays->setVisible(static_cast<bool>(openOwnDays));
}
