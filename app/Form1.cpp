#include "app/Form1.h"

#include <QFrame>
#include <QGroupBox>
#include <QTabBar>
#include <iterator>

#include "app/Icon.h"
#include "app/Skin.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/LinkLabel.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/Timer.h"
#include "platform/UiLanguage.h"
#include "platform/UpDown.h"

namespace {

constexpr int ClientWidth = 800;
constexpr int ClientHeight = 570;
constexpr TDate DesignDate = 40240;  // 3 March 2010, replaced by FormCreate
const char* const ProjectAddress = "https://github.com/qorvane/yuelin";

// The faces of the layout; InstallFontSubstitutions maps them onto installed fonts.
const QString Tahoma = QStringLiteral("Tahoma");
const QString Arial = QStringLiteral("Arial");
const QString SongTi = QStringLiteral("宋体");
const QString MingLiU = QStringLiteral("新細明體");

template <typename Widget>
Widget* Named(Widget* W, const char* Name) {
    W->setObjectName(QString::fromUtf8(Name));
    return W;
}

TLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, int Left, int Top, int Width,
                  int Height) {
    auto* label = Named(new TLabel(Parent), Name);
    label->setGeometry(Left, Top, Width, Height);
    label->SetCaption(Caption);
    return label;
}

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
    NameControls();
    ApplySkin(this);
    BindHandlers();
    GuardHandler([this] { FormCreate(this); });
}

bool TForm1::event(QEvent* Event) {
    if (Event->type() == QEvent::ApplicationPaletteChange) ApplySkin(this);
    return QWidget::event(Event);
}

void TForm1::CreateControls() {
    bsSkinSplitter1 = Named(new QFrame(this), "bsSkinSplitter1");
    bsSkinSplitter1->setGeometry(0, 0, 3, ClientHeight);

    CnMonthCalendar1 = Named(new TCnMonthCalendar(this), "CnMonthCalendar1");
    CnMonthCalendar1->setGeometry(3, 0, 335, 300);
    CnMonthCalendar1->setFont(CharacterHeightFont(SongTi, 12));
    CnMonthCalendar1->CalColors()->SetDaySelectTextColor(0x00FFFFFF);
    CnMonthCalendar1->SetShowMonthButton(true);
    CnMonthCalendar1->SetShowYearButton(true);
    CnMonthCalendar1->SetDate(DesignDate);

    bsSkinPageControl1 = Named(new TPageControl(this), "bsSkinPageControl1");
    bsSkinPageControl1->setGeometry(340, 0, 460, 569);
    bsSkinPageControl1->tabBar()->setFont(CellHeightFont(Arial, 14));
    CreateQueryPage();

    CreateTodayPanel();

    Timer1 = Named(new TTimer(this), "Timer1");
    Timer1->SetInterval(1000);

    // The page control takes the focus on its tabs.
    QWidget* chain[] = {CnMonthCalendar1, bsSkinPageControl1->tabBar(),
                        bsSkinEdit1,      bsSkinEdit2,
                        bsSkinEdit3,      bsSkinEdit4,
                        bsSkinButton2,    bsSkinButton1,
                        bsSkinMemo1};
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::CreateQueryPage() {
    QueryPage = Named(new QWidget, "月歷尋找");
    bsSkinPageControl1->AddPage(QueryPage, QStringLiteral("月歷尋找"));
    bsSkinPageControl1->SetActivePageIndex(0);

    // One row of inputs at the top of the page, in the skin's font.
    const QFont skinFont = CellHeightFont(Arial, 14);
    constexpr int RowTop = 3, RowHeight = 18;
    struct Input {
        TEdit*& Edit;
        const char* EditName;
        int EditLeft, EditWidth;
        TUpDown*& Spin;
        const char* SpinName;
        int SpinLeft, SpinWidth, Min, Max;
        TLabel*& Unit;
        const char* UnitName;
        const char* UnitCaption;
        int UnitLeft;
    };
    const Input inputs[] = {
        {bsSkinEdit1, "bsSkinEdit1", 3, 46, UpDown1, "UpDown1", 49, 17, 1, 2100, bsSkinStdLabel1, "bsSkinStdLabel1", "年", 71},
        {bsSkinEdit2, "bsSkinEdit2", 89, 50, UpDown2, "UpDown2", 139, 16, 1, 12, bsSkinStdLabel2, "bsSkinStdLabel2", "月", 159},
        {bsSkinEdit3, "bsSkinEdit3", 177, 38, UpDown3, "UpDown3", 215, 16, 1, 31, bsSkinStdLabel3, "bsSkinStdLabel3", "日", 237},
        {bsSkinEdit4, "bsSkinEdit4", 255, 36, UpDown4, "UpDown4", 291, 16, 0, 24, bsSkinStdLabel4, "bsSkinStdLabel4", "時", 313},
    };
    for (const Input& in : inputs) {
        in.Edit = Named(new TEdit(QueryPage), in.EditName);
        in.Edit->setGeometry(in.EditLeft, RowTop, in.EditWidth, RowHeight);
        in.Edit->setFont(skinFont);
        in.Spin = Named(new TUpDown(QueryPage), in.SpinName);
        in.Spin->setGeometry(in.SpinLeft, RowTop, in.SpinWidth, RowHeight);
        in.Spin->SetRange(in.Min, in.Max);
        in.Spin->SetAssociate(in.Edit);
        in.Unit = MakeLabel(QueryPage, in.UnitName, QString::fromUtf8(in.UnitCaption), in.UnitLeft, 8, 12, 13);
        in.Unit->setFont(skinFont);
    }
    bsSkinEdit1->setMaxLength(4);

    bsSkinButton2 = Named(new TButton(QStringLiteral("計算(&C)"), QueryPage), "bsSkinButton2");
    bsSkinButton2->setGeometry(331, RowTop, 53, RowHeight);
    bsSkinButton1 = Named(new TButton(QStringLiteral("今天(&T)"), QueryPage), "bsSkinButton1");
    bsSkinButton1->setGeometry(390, RowTop, 53, RowHeight);
    for (TButton* button : {bsSkinButton2, bsSkinButton1}) button->setFont(skinFont);

    bsSkinMemo1 = Named(new TMemo(QueryPage), "bsSkinMemo1");
    bsSkinMemo1->setGeometry(-1, 27, 444, 522);
    bsSkinMemo1->setFont(CellHeightFont(MingLiU, 16));
}

void TForm1::CreateTodayPanel() {
    GroupBox1 = Named(new QGroupBox(QStringLiteral("今天"), this), "GroupBox1");
    GroupBox1->setGeometry(0, 305, 338, 264);
    GroupBox1->setFont(CharacterHeightFont(Tahoma, 16));

    constexpr int H = 19;  // every label of the panel
    QWidget* p = GroupBox1;
    bsSkinStdLabel33 = MakeLabel(p, "bsSkinStdLabel33", QStringLiteral("陽曆："), 8, 18, 48, H);
    bsSkinStdLabel24 = MakeLabel(p, "bsSkinStdLabel24", {}, 62, 18, 115, H);
    bsSkinStdLabel19 = MakeLabel(p, "bsSkinStdLabel19", QStringLiteral("陰曆："), 8, 43, 48, H);
    bsSkinStdLabel23 = MakeLabel(p, "bsSkinStdLabel23", {}, 62, 43, 129, H);
    bsSkinStdLabel27 = MakeLabel(p, "bsSkinStdLabel27", QStringLiteral("年："), 24, 68, 32, H);
    bsSkinStdLabel22 = MakeLabel(p, "bsSkinStdLabel22", {}, 62, 68, 32, H);
    bsSkinStdLabel26 = MakeLabel(p, "bsSkinStdLabel26", QStringLiteral("月："), 126, 68, 32, H);
    bsSkinStdLabel21 = MakeLabel(p, "bsSkinStdLabel21", {}, 164, 68, 32, H);
    bsSkinStdLabel25 = MakeLabel(p, "bsSkinStdLabel25", QStringLiteral("日："), 211, 70, 32, H);
    bsSkinStdLabel20 = MakeLabel(p, "bsSkinStdLabel20", {}, 249, 70, 32, H);
    bsSkinStdLabel11 = MakeLabel(p, "bsSkinStdLabel11", QStringLiteral("時："), 24, 93, 32, H);
    bsSkinStdLabel17 = MakeLabel(p, "bsSkinStdLabel17", {}, 62, 93, 32, H);
    bsSkinStdLabel18 = MakeLabel(p, "bsSkinStdLabel18", {}, 142, 95, 159, H);
    bsSkinStdLabel32 = MakeLabel(p, "bsSkinStdLabel32", QStringLiteral("星座："), 8, 114, 48, H);
    bsSkinStdLabel34 = MakeLabel(p, "bsSkinStdLabel34", {}, 62, 114, 32, H);
    bsSkinStdLabel31 = MakeLabel(p, "bsSkinStdLabel31", QStringLiteral("二十八宿："), 8, 139, 80, H);
    bsSkinStdLabel35 = MakeLabel(p, "bsSkinStdLabel35", {}, 89, 139, 32, H);
    bsSkinStdLabel30 = MakeLabel(p, "bsSkinStdLabel30", QStringLiteral("納音五行："), 8, 165, 80, H);
    bsSkinStdLabel36 = MakeLabel(p, "bsSkinStdLabel36", {}, 89, 168, 32, H);
    bsSkinStdLabel29 = MakeLabel(p, "bsSkinStdLabel29", QStringLiteral("本日節氣："), 8, 190, 80, H);
    bsSkinStdLabel37 = MakeLabel(p, "bsSkinStdLabel37", {}, 89, 193, 32, H);
    bsSkinStdLabel28 = MakeLabel(p, "bsSkinStdLabel28", QStringLiteral("每日胎神："), 8, 215, 80, H);
    bsSkinStdLabel38 = MakeLabel(p, "bsSkinStdLabel38", {}, 89, 215, 32, H);

    bsSkinLinkLabel1 = Named(new TLinkLabel(p), "bsSkinLinkLabel1");
    QFont linkFont = CellHeightFont(Arial, 14);
    linkFont.setUnderline(true);
    bsSkinLinkLabel1->setFont(linkFont);
    bsSkinLinkLabel1->SetAutoSize(false);
    bsSkinLinkLabel1->setGeometry(236, 235, 102, 25);
    bsSkinLinkLabel1->setAlignment(Qt::AlignCenter);
    bsSkinLinkLabel1->SetCaption(QStringLiteral("Qorvane Blog"));
    bsSkinLinkLabel1->SetUrl(QUrl(QString::fromLatin1(ProjectAddress)));
    bsSkinLinkLabel1->SetGlowSize(7);
}

// What screen readers call the controls that have no caption of their own or
// show a value.
void TForm1::NameControls() {
    const auto ui = [](const char* Chinese, const char* English) { return QString::fromUtf8(UiText(Chinese, English)); };
    const struct {
        TEdit* edit;
        TUpDown* spin;
        const char *name, *up, *down, *englishName, *englishUp, *englishDown;
    } inputs[] = {
        {bsSkinEdit1, UpDown1, "年", "年加一", "年減一", "Year", "Year up", "Year down"},
        {bsSkinEdit2, UpDown2, "月", "月加一", "月減一", "Month", "Month up", "Month down"},
        {bsSkinEdit3, UpDown3, "日", "日加一", "日減一", "Day", "Day up", "Day down"},
        {bsSkinEdit4, UpDown4, "時", "時加一", "時減一", "Hour", "Hour up", "Hour down"},
    };
    for (const auto& in : inputs) {
        in.edit->setAccessibleName(ui(in.name, in.englishName));
        in.spin->SetButtonNames(ui(in.up, in.englishUp), ui(in.down, in.englishDown));
    }
    bsSkinButton2->setAccessibleName(ui("計算", "Calculate"));
    bsSkinButton1->setAccessibleName(ui("今天", "Today"));
    bsSkinMemo1->setAccessibleName(ui("日期報告", "Date report"));

    // The today panel's values, each under the caption it shows beside.
    const struct {
        TLabel* value;
        const char *chinese, *english;
    } values[] = {
        {bsSkinStdLabel24, "陽曆：", "Gregorian date: "},
        {bsSkinStdLabel23, "陰曆：", "Lunar date: "},
        {bsSkinStdLabel22, "年：", "Year: "},
        {bsSkinStdLabel21, "月：", "Month: "},
        {bsSkinStdLabel20, "日：", "Day: "},
        {bsSkinStdLabel17, "時：", "Hour: "},
        {bsSkinStdLabel18, "時間：", "Time: "},
        {bsSkinStdLabel34, "星座：", "Sign of the zodiac: "},
        {bsSkinStdLabel35, "二十八宿：", "Lunar mansion: "},
        {bsSkinStdLabel36, "納音五行：", "NaYin element: "},
        {bsSkinStdLabel37, "本日節氣：", "Solar term of the day: "},
        {bsSkinStdLabel38, "每日胎神：", "Fetus god of the day: "},
    };
    for (const auto& v : values) v.value->SetAccessiblePrefix(ui(v.chinese, v.english));
}

void TForm1::BindHandlers() {
    for (TEdit* edit : {bsSkinEdit1, bsSkinEdit2, bsSkinEdit3, bsSkinEdit4})
        edit->OnKeyPress = [this](QObject* Sender, QChar& Key) { bsSkinEdit1KeyPress(Sender, Key); };
    bsSkinEdit1->OnChange = [this](QObject* Sender) { bsSkinEdit1Change(Sender); };
    bsSkinEdit2->OnChange = [this](QObject* Sender) { bsSkinEdit2Change(Sender); };
    bsSkinEdit3->OnChange = [this](QObject* Sender) { bsSkinEdit3Change(Sender); };
    bsSkinEdit4->OnChange = [this](QObject* Sender) { bsSkinEdit4Change(Sender); };
    bsSkinButton2->OnClick = [this](QObject* Sender) { bsSkinButton2Click(Sender); };
    bsSkinButton1->OnClick = [this](QObject* Sender) { bsSkinButton1Click(Sender); };
    bsSkinPageControl1->OnChange = [this](QObject* Sender) { bsSkinPageControl1Change(Sender); };
    CnMonthCalendar1->OnChange = [this](QObject* Sender) { CnMonthCalendar1Click(Sender); };
    CnMonthCalendar1->OnClick = [this](QObject* Sender) { CnMonthCalendar1Click(Sender); };
    Timer1->OnTimer = [this](QObject* Sender) { Timer1Timer(Sender); };
}

void TForm1::FormCreate(QObject*) {
    Timer1Timer(nullptr);
    ShowTodayInInputs();
    CnMonthCalendar1->SetDate(Now());
}
