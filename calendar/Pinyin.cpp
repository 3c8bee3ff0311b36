// The readings of the characters in the calendar's untranslatable names.
#include "calendar/Pinyin.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using TReading = std::pair<std::string_view, std::string_view>;

constexpr TReading kReadings[] = {
    // The ten stems and twelve branches.
    {"甲", "jiǎ"}, {"乙", "yǐ"}, {"丙", "bǐng"}, {"丁", "dīng"}, {"戊", "wù"},
    {"己", "jǐ"}, {"庚", "gēng"}, {"辛", "xīn"}, {"壬", "rén"}, {"癸", "guǐ"},
    {"子", "zǐ"}, {"丑", "chǒu"}, {"寅", "yín"}, {"卯", "mǎo"}, {"辰", "chén"}, {"巳", "sì"},
    {"午", "wǔ"}, {"未", "wèi"}, {"申", "shēn"}, {"酉", "yǒu"}, {"戌", "xū"}, {"亥", "hài"},
    // The 28 mansions.
    {"角", "jiǎo"}, {"亢", "kàng"}, {"氐", "dī"}, {"房", "fáng"}, {"心", "xīn"}, {"尾", "wěi"},
    {"箕", "jī"}, {"斗", "dǒu"}, {"牛", "niú"}, {"女", "nǚ"}, {"虛", "xū"}, {"危", "wēi"},
    {"室", "shì"}, {"壁", "bì"}, {"奎", "kuí"}, {"婁", "lóu"}, {"胃", "wèi"}, {"昴", "mǎo"},
    {"畢", "bì"}, {"觜", "zī"}, {"參", "shēn"}, {"井", "jǐng"}, {"鬼", "guǐ"}, {"柳", "liǔ"},
    {"星", "xīng"}, {"張", "zhāng"}, {"翼", "yì"}, {"軫", "zhěn"},
    // The seven luminaries and the animals of the mansions' full names.
    {"金", "jīn"}, {"木", "mù"}, {"水", "shuǐ"}, {"火", "huǒ"}, {"土", "tǔ"}, {"日", "rì"},
    {"月", "yuè"}, {"蛟", "jiāo"}, {"龍", "lóng"}, {"貉", "hé"}, {"兔", "tù"}, {"狐", "hú"},
    {"虎", "hǔ"}, {"豹", "bào"}, {"獬", "xiè"}, {"蝠", "fú"}, {"鼠", "shǔ"}, {"燕", "yàn"},
    {"豬", "zhū"}, {"獝", "xù"}, {"狼", "láng"}, {"狗", "gǒu"}, {"雉", "zhì"}, {"雞", "jī"},
    {"烏", "wū"}, {"猴", "hóu"}, {"猿", "yuán"}, {"犴", "àn"}, {"羊", "yáng"}, {"獐", "zhāng"},
    {"馬", "mǎ"}, {"鹿", "lù"}, {"蛇", "shé"}, {"蚓", "yǐn"},
    // The twelve officers (危 is a mansion's too) and the three Fu.
    {"建", "jiàn"}, {"除", "chú"}, {"滿", "mǎn"}, {"平", "píng"}, {"定", "dìng"}, {"執", "zhí"},
    {"破", "pò"}, {"成", "chéng"}, {"收", "shōu"}, {"開", "kāi"}, {"閉", "bì"},
    {"初", "chū"}, {"中", "zhōng"}, {"末", "mò"}, {"伏", "fú"},
    // The fetus god's places and directions.
    {"占", "zhàn"}, {"門", "mén"}, {"碓", "duì"}, {"磨", "mò"}, {"廁", "cè"}, {"廚", "chú"},
    {"灶", "zào"}, {"爐", "lú"}, {"倉", "cāng"}, {"庫", "kù"}, {"床", "chuáng"}, {"栖", "qī"},
    {"大", "dà"}, {"盧", "lú"}, {"外", "wài"}, {"東", "dōng"}, {"南", "nán"}, {"西", "xī"},
    {"北", "běi"}, {"正", "zhèng"}, {"在", "zài"}, {"內", "nèi"},
};

// A syllable after the first that begins with a vowel a, o or e (toned or
// not) is set off by an apostrophe: xī'ān, not xiān.
bool BeginsWithVowel(std::string_view Syllable) {
    for (std::string_view v : {"a", "ā", "á", "ǎ", "à", "o", "ō", "ó", "ǒ", "ò", "e", "ē", "é", "ě", "è"})
        if (Syllable.starts_with(v)) return true;
    return false;
}

std::size_t CharacterLength(unsigned char Lead) {
    return Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::string PinyinOf(std::string_view Hanzi) {
    std::string reading;
    for (std::size_t i = 0; i < Hanzi.size();) {
        const std::string_view character = Hanzi.substr(i, CharacterLength(static_cast<unsigned char>(Hanzi[i])));
        i += character.size();
        const auto* found = std::find_if(std::begin(kReadings), std::end(kReadings),
                                         [character](const TReading& r) { return r.first == character; });
        if (found == std::end(kReadings)) return {};
        if (!reading.empty() && BeginsWithVowel(found->second)) reading += '\'';
        reading += found->second;
    }
    return reading;
}

std::string WithPinyin(std::string_view Hanzi) {
    const std::string reading = PinyinOf(Hanzi);
    return reading.empty() ? std::string(Hanzi) : std::string(Hanzi) + " (" + reading + ")";
}
