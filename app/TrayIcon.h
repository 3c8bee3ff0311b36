// TrayIcon: the program in the desktop's tray, StatusNotifierItem host or
// XEmbed tray as Qt finds it.
//
// Its picture is today's lunar day (TrayIconImage.h) and its tooltip today's
// description, the day's facts one a line as a cell's tooltip gives them
// (with the schedule's word on the day); ShowDay changes both, at start and
// when the day turns. A left click shows the window, or hides it when it is
// shown. Its menu (objectNames in brackets):
//   顯示視窗 (TrayShow)           the window, in front
//   今日報告 (TrayReport)         the window with today's report
//   我的日子 (TrayOwnDays)        the user's own days; hidden until a handler is set
//   月曆顯示 ▸ (TrayMode)          the month calendar's three modes (TCnMonthCalendar::AddModeActions)
//   登入時啟動 (TrayAutostart)     checked while the autostart entry is there (Autostart.h)
//   結束 (TrayQuit)               quits the program
//
//   TTrayIcon tray(form, AutostartFile(...));
//   tray.ShowDay(form.TodayFacts());
//   tray.Icon().show();
#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <filesystem>
#include <functional>

#include "app/TrayIconImage.h"

class QAction;
class QMenu;
class TForm1;

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    TTrayIcon(TForm1& Window, std::filesystem::path AutostartFile, QObject* Parent = nullptr);
    ~TTrayIcon() override;

    QSystemTrayIcon& Icon() { return *icon; }
    QMenu& Menu() { return *menu; }
    // Today's picture and tooltip.
    void ShowDay(const TDayFacts& Today);
    const TTrayDay& Day() const { return day; }
    // The window shown or hidden, as a left click does.
    void ToggleWindow();
    // What 我的日子 opens; the item shows once there is one.
    void SetOwnDaysHandler(std::function<void()> Open);

private:
    void CreateMenu();
    void SyncAutostart();

    TForm1& window;
    std::filesystem::path autostartFile;
    QMenu* menu;
    QSystemTrayIcon* icon;
    QAction* ownDays = nullptr;
    QAction* autostart = nullptr;
    TTrayDay day;
    std::function<void()> openOwnDays;
};
