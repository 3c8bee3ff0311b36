// HolidayData: the schedule of days off that a window made in a test reads,
// whatever the machine and its locale: the shipped mainland files as the build
// lays them out ($XDG_DATA_DIRS), a fresh empty user folder ($XDG_DATA_HOME)
// and the region cn, for as long as the object lives; the variables are put
// back afterwards.
//
//   THolidayData data;
//   data.WriteUserFile("2027.json", R"({"year": 2027, "days": [...]})");
//   TForm1 form;   // marks 2026 from the shipped files, 2027 from the user's
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class THolidayData {
public:
    explicit THolidayData(const char* Region = "cn") {
        Set("XDG_DATA_HOME", folder_.path().toUtf8());
        Set("XDG_DATA_DIRS", YUELIN_BUILD_DATA);
        Set("YUELIN_REGION", Region);
    }
    ~THolidayData() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
    THolidayData(const THolidayData&) = delete;
    THolidayData& operator=(const THolidayData&) = delete;

    // $XDG_DATA_HOME/yuelin/holidays/cn, where a user drops a year's file.
    std::filesystem::path UserFolder() const {
        return std::filesystem::path(folder_.path().toStdString()) / "yuelin" / "holidays" / "cn";
    }
    std::filesystem::path WriteUserFile(const std::string& Name, const std::string& Text) const {
        std::filesystem::create_directories(UserFolder());
        const std::filesystem::path path = UserFolder() / Name;
        std::ofstream(path, std::ios::binary) << Text;
        return path;
    }

private:
    void Set(const char* Name, const QByteArray& Value) {
        saved_.emplace_back(Name, qEnvironmentVariableIsSet(Name) ? std::optional(qgetenv(Name)) : std::nullopt);
        qputenv(Name, Value);
    }

    QTemporaryDir folder_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};
