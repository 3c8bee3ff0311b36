#include "app/DaysMessages.h"

#include <cstring>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }
QString Q(const std::filesystem::path& Path) { return QString::fromStdString(Path.string()); }

// The system's words for an error number.
QString SystemText(int Errno) { return QString::fromLocal8Bit(std::strerror(Errno)); }

}  // namespace

QString TDaysMessages::ProblemText(const TDaysProblem& P) {
    const QString detail = Q(P.Detail);
    QString what;
    switch (P.Kind) {
    case TDaysProblemKind::None: return {};
    case TDaysProblemKind::NotText: what = tr("不是 UTF-8 文字"); break;
    //: %1: the iCalendar library's own words.
    case TDaysProblemKind::Syntax: what = tr("無法讀取：%1").arg(detail); break;
    //: %1: the component (VEVENT, VALARM, ...).
    case TDaysProblemKind::Structure: what = tr("BEGIN 與 END 不成對：%1").arg(detail); break;
    //: %1: the property (UID, DTSTART).
    case TDaysProblemKind::MissingProperty: what = tr("日子缺少 %1").arg(detail); break;
    case TDaysProblemKind::BadDate: what = tr("日期不在 1 到 9999 年之間：%1").arg(detail); break;
    //: %1: the scale's name as the file writes it (HEBREW, ...).
    case TDaysProblemKind::UnknownScale: what = tr("不認得的曆法 RSCALE=%1（只認得 CHINESE、GREGORIAN）").arg(detail); break;
    //: %1: the part of the rule (FREQ=MONTHLY, SKIP=OMIT, ...).
    case TDaysProblemKind::Unfollowable: what = tr("無法依循的規則：%1").arg(detail); break;
    case TDaysProblemKind::DuplicateUid: what = tr("第二個 UID 為 %1 的日子").arg(detail); break;
    }
    //: Where the file is wrong (%1: its line) and what is wrong there (%2).
    return P.Line > 0 ? tr("第 %1 行：%2").arg(QString::number(P.Line), what) : what;
}

QString TDaysMessages::ProblemBrief(const TDaysProblem& P, const QString& FileName) {
    //: The today panel's line for a file of days it cannot read: %1 the file's name, %2 the line.
    if (P.Line > 0) return tr("%1 第 %2 行有誤").arg(FileName, QString::number(P.Line));
    //: The same, for a file wrong as a whole.
    return tr("%1 有誤").arg(FileName);
}

QString TDaysMessages::ErrorText(const TDaysStoreError& E) {
    const QString path = Q(E.Path);
    switch (E.Failure) {
    case TDaysStoreFailure::None: return {};
    case TDaysStoreFailure::NoPlace: return tr("沒有存放日子的地方：XDG_DATA_HOME 與 HOME 都沒有設定");
    case TDaysStoreFailure::NoFolder: return tr("資料夾 %1 不存在").arg(path);
    case TDaysStoreFailure::MakeFolder: return tr("無法建立資料夾 %1：%2").arg(path, SystemText(E.Errno));
    case TDaysStoreFailure::Lock: return tr("無法鎖定 %1：%2").arg(path, SystemText(E.Errno));
    case TDaysStoreFailure::Read: return tr("無法讀取 %1：%2").arg(path, SystemText(E.Errno));
    case TDaysStoreFailure::Refused: return ProblemText(E.Problem);
    case TDaysStoreFailure::KeepPrevious:
        return tr("無法保存前一版 %1：%2，沒有做任何變更").arg(path, SystemText(E.Errno));
    case TDaysStoreFailure::Write: return tr("無法寫入 %1：%2，舊檔案保持原樣").arg(path, SystemText(E.Errno));
    }
    return {};
}
