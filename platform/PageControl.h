// PageControl: pages behind tabs, with a change event for the user's choice.
//
// OnChange runs when the user brings another page to the front; adding pages
// and SetActivePageIndex do not raise it. The tabs never scroll.
//
//   auto* pages = new TPageControl(form);
//   pages->AddPage(queryPage, "月歷尋找");
//   pages->OnChange = [&](QObject*) { if (pages->ActivePageIndex() == 0) ... };
#pragma once

#include <QTabWidget>
#include <functional>

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* Parent = nullptr);

    int AddPage(QWidget* Page, const QString& Caption);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int Index);

    std::function<void(QObject* Sender)> OnChange;

private:
    bool FQuiet = false;
};
