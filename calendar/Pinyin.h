// Pinyin: the tone-marked reading of the calendar's own Chinese names.
//
// The English name table writes what English has no word for (Gan-Zhi, the
// mansions, the officers, the fetus god) as the characters with their
// reading beside them. The readings cover exactly the characters of those
// names, each with the reading it has there (參 shēn as a mansion, 磨 mò as a
// millstone); this is no general dictionary. The syllables of one name run
// together, with an apostrophe before one that begins with a, o or e, as
// pinyin writes words. A character without a reading gives the empty text.
//
//   PinyinOf("甲子") -> "jiǎzǐ"        PinyinOf("井木犴") -> "jǐngmù'àn"
//   PinyinOf("女土蝠") -> "nǚtǔfú"     PinyinOf("中秋") -> "" (秋 is not one of ours)
//   WithPinyin("甲子") -> "甲子 (jiǎzǐ)"
#pragma once

#include <string>
#include <string_view>

std::string PinyinOf(std::string_view Hanzi);

// The name and its reading in brackets; the name alone when it has none.
std::string WithPinyin(std::string_view Hanzi);
