#include "app/Skin.h"

#include <QWidget>

const QString& SkinStyleSheet() {
    static const QString sheet = QStringLiteral(R"(
TForm1 { background: #eef2f6; }
QWidget { color: #24313d; }

QFrame#bsSkinSplitter1 {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d3dbe3, stop:1 #c2ccd6);
}

TCnMonthCalendar {
    background: #ffffff;
    selection-background-color: #4a6f94;
    selection-color: #ffffff;
}

QGroupBox#GroupBox1 {
    background: #ffffff;
    border: 1px solid #c8d2dc;
    border-radius: 4px;
    margin-top: 9px;
}
QGroupBox#GroupBox1::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: #3d6488;
    background: #ffffff;
}

TLabel { background: transparent; color: #24313d; }
TLinkLabel { color: #3d6488; }
TLinkLabel:hover { color: #0b5cd5; }

QTabWidget::pane {
    background: #f7f9fb;
    border: 1px solid #c8d2dc;
    border-top-color: #b4c0cc;
    top: -1px;
}
QTabBar::tab {
    height: 20px;
    padding: 0 12px;
    margin-right: 1px;
    color: #24313d;
    background: #e3e9ef;
    border: 1px solid #c8d2dc;
    border-bottom: none;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
}
QTabBar::tab:selected {
    background: #f7f9fb;
    border-color: #b4c0cc;
    border-top: 2px solid #4a6f94;
}
QTabBar::tab:hover:!selected { background: #edf2f7; }

TEdit {
    background: #ffffff;
    color: #000000;
    border: 1px solid #b8c4cf;
    border-radius: 2px;
    padding: 0 2px;
    selection-background-color: #4a6f94;
    selection-color: #ffffff;
}
TEdit:hover { border-color: #8fa3b6; }
TEdit:focus { border-color: #4a6f94; }

TUpDown QToolButton {
    background: #eef2f6;
    border: 1px solid #b8c4cf;
    padding: 0;
}
TUpDown QToolButton#up { border-bottom: none; border-top-right-radius: 2px; }
TUpDown QToolButton#down { border-bottom-right-radius: 2px; }
TUpDown QToolButton:hover { background: #dde6ef; }
TUpDown QToolButton:pressed { background: #c9d6e3; }

TButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfd, stop:1 #e8edf2);
    color: #24313d;
    border: 1px solid #aebbc8;
    border-radius: 3px;
    padding: 0 2px;
}
TButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fc, stop:1 #dce6f0);
    border-color: #7f97ae;
}
TButton:pressed { background: #cfdbe7; }
TButton:focus { border-color: #4a6f94; }

TMemo {
    background: #fffffc;
    color: #000000;
    border: 1px solid #c8d2dc;
    selection-background-color: #4a6f94;
    selection-color: #ffffff;
}

QScrollBar:vertical { background: #f1f4f7; width: 14px; margin: 0; }
QScrollBar:horizontal { background: #f1f4f7; height: 14px; margin: 0; }
QScrollBar::handle { background: #c4ced8; border-radius: 3px; }
QScrollBar::handle:hover { background: #a9b7c5; }
QScrollBar::handle:vertical { min-height: 24px; margin: 2px 3px; }
QScrollBar::handle:horizontal { min-width: 24px; margin: 3px 2px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: #f1f4f7; }
)");
    return sheet;
}

void ApplySkin(QWidget* Form) { Form->setStyleSheet(SkinStyleSheet()); }
