/*
 * Serves the fixed data of the characters from two equally long tables placed end to end, the main
 * set and the hidden set. The plain getters read the first half and the Ura getters the second,
 * both through row(), which replaces a bad number with a row of zeros. Names are shared by both
 * sets. Profile texts are not compiled in: the first request for one loads them from a file into a
 * static table, unless loadComments() was called before, and later requests read that table.
 */
#include "game/data/ParameterMubboData.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Gives the table size and also the offset of the hidden set. When the enum grows, a row has to be
// inserted at the end of the main half as well as the hidden half, or hidden lookups would land on
// the wrong character.
constexpr int kSetRows = EItemMubbo_Max;
// Numbers from 84 up to the end of a set are valid but have only filler rows and an empty name.
constexpr int kNamedRows = 84;
// Counts bytes, not characters: at three bytes for a Japanese character in UTF-8, this leaves room
// for 341 of them.
constexpr size_t kCommentMax = 1023;

struct MubboRow {
  int price;
  // The table uses 0, 1 and 3. A 3 in the main set exempts the character from the weight levelling
  // in ParameterBoilData::getMubboDropPerChange.
  int rare;
  int voice;
  int orientation;
  int special;
};

// Filler for valid numbers without a character. Named rows cost half as much in the hidden set as
// in the main set, but this one costs 150 in both.
constexpr MubboRow kEmptyRow = {150, 0, 0, 0, 0};
// Stands for a number outside the enum, so a bad number gives price 0 where an unnamed valid one
// gives 150.
constexpr MubboRow kNoRow = {0, 0, 0, 0, 0};

// Rows 0-111 the main set, 112-223 the hidden set.
const MubboRow kMubbo[2 * kSetRows] = {
    {150, 0, 43, 0, 0},   // 0
    {150, 0, 17, 0, 0},   // 1
    {150, 0, 21, 0, 0},   // 2
    {160, 0, 8, 0, 0},    // 3
    {160, 0, 46, 0, 0},   // 4
    {160, 0, 41, 0, 0},   // 5
    {170, 0, 6, 0, 0},    // 6
    {170, 0, 4, 0, 0},    // 7
    {170, 0, 28, 2, 0},   // 8
    {180, 0, 29, 0, 0},   // 9
    {180, 0, 12, 0, 0},   // 10
    {180, 0, 24, 0, 0},   // 11
    {350, 3, 31, 0, 0},   // 12
    {350, 3, 20, 0, 0},   // 13
    {160, 0, 8, 0, 0},    // 14
    {160, 0, 7, 0, 0},    // 15
    {160, 0, 4, 0, 0},    // 16
    {170, 0, 9, 0, 0},    // 17
    {170, 0, 29, 0, 0},   // 18
    {170, 0, 3, 0, 0},    // 19
    {180, 0, 6, 0, 0},    // 20
    {180, 0, 24, 0, 0},   // 21
    {180, 0, 12, 0, 0},   // 22
    {190, 0, 8, 0, 0},    // 23
    {190, 0, 1, 0, 0},    // 24
    {190, 0, 2, 0, 0},    // 25
    {400, 3, 9, 0, 0},    // 26
    {400, 3, 13, 0, 0},   // 27
    {170, 0, 19, 0, 0},   // 28
    {170, 0, 7, 0, 0},    // 29
    {170, 0, 30, 0, 0},   // 30
    {180, 0, 29, 0, 0},   // 31
    {180, 0, 32, 0, 0},   // 32
    {180, 0, 10, 0, 0},   // 33
    {190, 0, 5, 0, 0},    // 34
    {190, 0, 33, 0, 0},   // 35
    {190, 0, 11, 0, 0},   // 36
    {190, 0, 8, 0, 0},    // 37
    {450, 3, 9, 0, 0},    // 38
    {450, 3, 45, 0, 0},   // 39
    {180, 0, 29, 0, 0},   // 40
    {180, 0, 18, 0, 0},   // 41
    {180, 0, 10, 0, 0},   // 42
    {190, 0, 13, 0, 0},   // 43
    {190, 0, 2, 0, 0},    // 44
    {190, 0, 11, 0, 0},   // 45
    {200, 0, 48, 0, 0},   // 46
    {200, 0, 6, 0, 0},    // 47
    {200, 0, 9, 0, 0},    // 48
    {210, 0, 0, 0, 0},    // 49
    {210, 0, 4, 0, 0},    // 50
    {210, 0, 45, 0, 0},   // 51
    {220, 0, 10, 0, 0},   // 52
    {220, 0, 15, 0, 0},   // 53
    {220, 0, 12, 0, 0},   // 54
    {500, 3, 25, 0, 0},   // 55
    {500, 3, 34, 2, 0},   // 56
    {500, 3, 49, 0, 0},   // 57
    {200, 0, 26, 0, 0},   // 58
    {200, 0, 35, 0, 0},   // 59
    {200, 0, 8, 0, 0},    // 60
    {210, 0, 18, 0, 0},   // 61
    {210, 0, 21, 0, 0},   // 62
    {210, 0, 16, 0, 0},   // 63
    {220, 0, 27, 0, 0},   // 64
    {220, 0, 37, 2, 0},   // 65
    {220, 0, 12, 0, 0},   // 66
    {230, 1, 10, 0, 0},   // 67
    {230, 0, 6, 0, 0},    // 68
    {230, 0, 22, 0, 0},   // 69
    {550, 3, 38, 2, 0},   // 70
    {550, 3, 36, 0, 0},   // 71
    {220, 0, 39, 0, 0},   // 72
    {220, 0, 7, 0, 0},    // 73
    {220, 0, 41, 0, 0},   // 74
    {230, 0, 37, 0, 0},   // 75
    {230, 0, 42, 0, 0},   // 76
    {230, 0, 2, 0, 0},    // 77
    {400, 3, 13, 0, 0},   // 78
    {600, 3, 4, 0, 0},    // 79
    {400, 3, 40, 0, 0},   // 80
    {400, 3, 23, 0, 0},   // 81
    {400, 3, 9, 0, 0},    // 82
    {1000, 3, 44, 0, 0},  // 83
    kEmptyRow,            // 84
    kEmptyRow,            // 85
    kEmptyRow,            // 86
    kEmptyRow,            // 87
    kEmptyRow,            // 88
    kEmptyRow,            // 89
    kEmptyRow,            // 90
    kEmptyRow,            // 91
    kEmptyRow,            // 92
    kEmptyRow,            // 93
    kEmptyRow,            // 94
    kEmptyRow,            // 95
    kEmptyRow,            // 96
    kEmptyRow,            // 97
    kEmptyRow,            // 98
    kEmptyRow,            // 99
    kEmptyRow,            // 100
    kEmptyRow,            // 101
    kEmptyRow,            // 102
    kEmptyRow,            // 103
    kEmptyRow,            // 104
    kEmptyRow,            // 105
    kEmptyRow,            // 106
    kEmptyRow,            // 107
    kEmptyRow,            // 108
    kEmptyRow,            // 109
    kEmptyRow,            // 110
    kEmptyRow,            // 111
    // hidden set
    {75, 0, 43, 0, 0},   // 0
    {75, 0, 17, 0, 0},   // 1
    {75, 0, 21, 0, 0},   // 2
    {80, 0, 8, 0, 0},    // 3
    {80, 0, 46, 0, 0},   // 4
    {80, 0, 41, 0, 0},   // 5
    {85, 0, 6, 0, 0},    // 6
    {85, 0, 4, 0, 0},    // 7
    {85, 0, 28, 2, 0},   // 8
    {90, 0, 29, 0, 0},   // 9
    {90, 0, 12, 0, 0},   // 10
    {90, 0, 24, 0, 0},   // 11
    {175, 3, 31, 0, 0},  // 12
    {175, 3, 20, 0, 0},  // 13
    {80, 0, 8, 0, 0},    // 14
    {80, 0, 7, 0, 0},    // 15
    {80, 0, 4, 0, 0},    // 16
    {85, 0, 9, 0, 0},    // 17
    {85, 0, 29, 0, 0},   // 18
    {85, 0, 3, 0, 0},    // 19
    {90, 0, 6, 0, 0},    // 20
    {90, 0, 24, 0, 0},   // 21
    {90, 0, 12, 0, 0},   // 22
    {95, 0, 8, 0, 0},    // 23
    {95, 0, 1, 0, 0},    // 24
    {95, 0, 2, 0, 0},    // 25
    {200, 3, 9, 0, 0},   // 26
    {200, 3, 13, 0, 0},  // 27
    {85, 0, 19, 0, 0},   // 28
    {85, 0, 7, 0, 0},    // 29
    {85, 0, 30, 0, 0},   // 30
    {90, 0, 29, 0, 0},   // 31
    {90, 0, 32, 0, 0},   // 32
    {90, 0, 10, 0, 0},   // 33
    {95, 0, 5, 0, 0},    // 34
    {95, 0, 33, 0, 0},   // 35
    {95, 0, 11, 0, 0},   // 36
    {95, 0, 8, 0, 0},    // 37
    {225, 3, 9, 0, 0},   // 38
    {225, 3, 45, 0, 0},  // 39
    {90, 0, 29, 0, 0},   // 40
    {90, 0, 18, 0, 0},   // 41
    {90, 0, 10, 0, 0},   // 42
    {95, 0, 13, 0, 0},   // 43
    {95, 0, 2, 0, 0},    // 44
    {95, 0, 11, 0, 0},   // 45
    {100, 0, 48, 0, 0},  // 46
    {100, 0, 6, 0, 0},   // 47
    {100, 0, 9, 0, 0},   // 48
    {105, 0, 0, 0, 0},   // 49
    {105, 0, 4, 0, 0},   // 50
    {105, 0, 45, 0, 0},  // 51
    {110, 0, 10, 0, 0},  // 52
    {110, 0, 15, 0, 0},  // 53
    {110, 0, 12, 0, 0},  // 54
    {250, 3, 25, 0, 0},  // 55
    {250, 3, 34, 2, 0},  // 56
    {250, 3, 49, 0, 0},  // 57
    {100, 0, 26, 0, 0},  // 58
    {100, 0, 35, 0, 0},  // 59
    {100, 0, 8, 0, 0},   // 60
    {105, 0, 18, 0, 0},  // 61
    {105, 0, 21, 0, 0},  // 62
    {105, 0, 16, 0, 0},  // 63
    {110, 0, 27, 0, 0},  // 64
    {110, 0, 37, 0, 0},  // 65
    {110, 0, 12, 2, 0},  // 66
    {115, 1, 10, 0, 0},  // 67
    {115, 0, 6, 0, 0},   // 68
    {115, 0, 22, 0, 0},  // 69
    {275, 3, 38, 2, 0},  // 70
    {275, 3, 36, 0, 0},  // 71
    {110, 0, 39, 0, 0},  // 72
    {110, 0, 7, 0, 0},   // 73
    {110, 0, 41, 0, 0},  // 74
    {115, 0, 37, 0, 0},  // 75
    {115, 0, 42, 0, 0},  // 76
    {115, 0, 2, 0, 0},   // 77
    {200, 3, 13, 0, 0},  // 78
    {300, 3, 4, 0, 0},   // 79
    {200, 3, 40, 0, 0},  // 80
    {200, 3, 23, 0, 0},  // 81
    {200, 3, 9, 0, 0},   // 82
    {500, 3, 44, 0, 0},  // 83
    kEmptyRow,           // 84
    kEmptyRow,           // 85
    kEmptyRow,           // 86
    kEmptyRow,           // 87
    kEmptyRow,           // 88
    kEmptyRow,           // 89
    kEmptyRow,           // 90
    kEmptyRow,           // 91
    kEmptyRow,           // 92
    kEmptyRow,           // 93
    kEmptyRow,           // 94
    kEmptyRow,           // 95
    kEmptyRow,           // 96
    kEmptyRow,           // 97
    kEmptyRow,           // 98
    kEmptyRow,           // 99
    kEmptyRow,           // 100
    kEmptyRow,           // 101
    kEmptyRow,           // 102
    kEmptyRow,           // 103
    kEmptyRow,           // 104
    kEmptyRow,           // 105
    kEmptyRow,           // 106
    kEmptyRow,           // 107
    kEmptyRow,           // 108
    kEmptyRow,           // 109
    kEmptyRow,           // 110
    kEmptyRow,           // 111
};

// Both sets carry the same names.
const char* const kNames[kNamedRows] = {
    "和食屋の玉五郎さん",
    "会社役員の肇さん",
    "電器屋の幸之助さん",
    "農家の一雄さん",
    "小料理屋の敬三さん",
    "技術家庭教師の正臣さん",
    "年金暮らしの満さん",
    "豚饅頭屋の曹さん",
    "ロック歌手のボンゴ竹輪くん",
    "寿司屋の航二さん",
    "工事現場の猛さん",
    "餅屋のヤマちゃん",
    "住職の布袋さん",
    "住職の福禄さん",
    "養鶏場の玉男さん",
    "会社役員の敏行さん",
    "謎の多い亮さん",
    "酒屋のまっちゃん",
    "寿司屋の賢治さん",
    "お好み焼屋の良太郎さん",
    "銀行副支店長の博文さん",
    "庭師の三郎さん",
    "体育教師の勝さん",
    "喫茶店経営の一郎さん",
    "英語教師の勝彦さん",
    "建設会社の謙三さん",
    "会社経営の正志さん",
    "人気占い師のアダムさん",
    "落語家の亀瓶さん",
    "正体不明の清実さん",
    "パーティグッズ店のタコ２号さん",
    "たこ焼屋のタコさん",
    "営業マンの難儀さん",
    "会社員の翔馬さん",
    "八百屋の洋子さん",
    "お笑い芸人の利男さん",
    "運送業の政治さん",
    "お笑い芸人の太朗さん",
    "ビリヤード店のケンさん",
    "元議員の潔志さん",
    "的屋の丸ちゃん",
    "会社員のマイクさん",
    "会社員の岩雄さん",
    "会社社長の康男さん",
    "作家の難物さん",
    "服飾メーカーの淳さん",
    "お好み焼屋の福太郎さん",
    "お好み焼屋の良太郎さん",
    "会社役員の友哉さん",
    "うどん屋のジョンさん",
    "会社員の満寿夫さん",
    "外科医の鬼さん",
    "工事現場の重雄さん",
    "伊賀の花丸さん",
    "会社社長の純孝さん",
    "琴舞部屋の太陽関",
    "駅員の佐々木さん",
    "鉄道マニアの哲朗さん",
    "芸人の猫じゃらしさん",
    "会社員のワンちゃん",
    "会計士の俊介さん",
    "焼き鳥屋の鷹さん",
    "駅売店のビーバーさん",
    "飼育係のカラさん",
    "お笑い芸人のギョギョさん",
    "ベテラン刑事のサルさん",
    "とんかつ専門店の琢朗さん",
    "飼育係のゴリさん",
    "歯科医の鹿さん",
    "飲食店のカバちゃん",
    "小説家の五郎さん",
    "演出家の獅子男さん",
    "物理学者のベンさん",
    "資産家の銀次さん",
    "無職の光さん",
    "農家の権造さん",
    "無職の光一さん",
    "ボディーガードのスミスさん",
    "俳優の俊治さん",
    "パチプロの諭吉さん",
    "宝石商の金野望児",
    "石油王のハムダンさん",
    "オーナーの豊さん",
    "実業家のアンバニさん",
};

struct Comments {
  // True once loadComments() has run, even if it accepted no line; it stops further reads of the
  // file.
  bool loaded = false;
  // Limits the message about a missing file to one, since comment() tries the file again on each
  // request until it loads.
  bool warned = false;
  std::string text[2 * kSetRows];
};

// Built on first use and kept until the program ends. Text pointers given out from it stay usable
// until loadComments() runs again and rewrites the strings.
Comments& comments() {
  static Comments c;
  return c;
}

bool valid(EItemMubbo mubbo) {
  return mubbo >= 0 && mubbo < kSetRows;
}

// Returns a reference to constant data for each input, so the getters can read a field without a
// check of their own.
const MubboRow& row(EItemMubbo mubbo, bool ura) {
  if (!valid(mubbo)) return kNoRow;
  // Character 5 is row 5 in the main set and row 117 in the hidden one.
  return kMubbo[(ura ? kSetRows : 0) + mubbo];
}

const char* name(EItemMubbo mubbo) {
  // The limit is the number of names, not the set size: number 90 passes valid() but would read
  // past the end of kNames.
  return (mubbo >= 0 && mubbo < kNamedRows) ? kNames[mubbo] : "";
}

// Cuts a text to at most max bytes without splitting a UTF-8 sequence.
void truncateUtf8(std::string& s, size_t max) {
  if (s.size() <= max) return;
  // Here s[n] is the first byte to be dropped. While it is a continuation byte the cut would fall
  // inside a character, so n moves back to that character's first byte and the whole character
  // goes. Two three-byte characters cut to 4 bytes give n = 3, leaving one.
  size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.resize(n);
}

std::string unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // A profile has to fit on one line, so its line breaks are written as a backslash and n. A
    // backslash before another character, or at the very end, is kept as it stands.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      // Skips the second character of the pair, so two backslashes followed by n give one
      // backslash and the letter n, not a line break.
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool parseIndex(const std::string& s, int max, int* out) {
  // Three digits at most keep v at 999 or below, so the sum cannot overflow. Leading zeros are
  // accepted: "007" is 7.
  if (s.empty() || s.size() > 3) return false;
  int v = 0;
  for (char ch : s) {
    // Signs and spaces are refused too, so a padded column makes the whole line invalid.
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  // max is exclusive, and a refused value leaves *out untouched.
  if (v >= max) return false;
  *out = v;
  return true;
}

const char* comment(EItemMubbo mubbo, bool ura) {
  if (!valid(mubbo)) return "";
  Comments& c = comments();
  if (!c.loaded) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(ParameterMubboData::kCommentFile);
    // A missing file and an empty one look the same here. loaded stays false, so a file that
    // appears later is still picked up.
    if (text.empty()) {
      if (!c.warned)
        engine::log("ParameterMubboData", "profile table %s not found", ParameterMubboData::kCommentFile);
      c.warned = true;
      return "";
    }
    ParameterMubboData::loadComments(text.c_str());
  }
  return c.text[(ura ? kSetRows : 0) + mubbo].c_str();
}

}  // namespace

// Replaces the whole table rather than merging into it, and returns the number of lines accepted.
// Each line holds set, row and text separated by tabs; set 0 is the main one and 1 the hidden one.
int ParameterMubboData::loadComments(const char* text) {
  Comments& c = comments();
  for (std::string& s : c.text) s.clear();
  // Set before the null check, so passing null leaves an empty table that comment() will not fill
  // from the file.
  c.loaded = true;
  if (!text) return 0;
  int taken = 0;
  int lineNo = 0;
  const std::string all(text);
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    // A last line without a line feed runs to the end of the text; pos then lies past the end and
    // the loop stops.
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(pos, end - pos);
    pos = end + 1;
    // Blank and "#" lines are counted as well, so the number in the log matches the line in the
    // file.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab1 = line.find('\t');
    // Without the test for a missing first tab, npos + 1 would wrap to 0 and the search would
    // start again at the beginning of the line.
    size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    int set = 0;
    int index = 0;
    // The tab test has to come first, because the column cuts rely on both positions. Only the
    // first two tabs separate columns; later ones belong to the text.
    if (tab2 == std::string::npos || !parseIndex(line.substr(0, tab1), 2, &set) ||
        !parseIndex(line.substr(tab1 + 1, tab2 - tab1 - 1), kSetRows, &index)) {
      engine::log("ParameterMubboData", "profile table line %d skipped: not set, row and text", lineNo);
      continue;
    }
    // Unescaped before the cut, so the limit applies to the final bytes and no escape pair is
    // split.
    std::string value = unescape(line.substr(tab2 + 1));
    truncateUtf8(value, kCommentMax);
    // Set 1 with row 5 goes to entry 117. If a row appears twice the later text wins, though both
    // lines are counted in the result.
    c.text[set * kSetRows + index] = value;
    ++taken;
  }
  return taken;
}

// The getters from here to getComment read the main set. For example, number 12 costs 350, number
// 90 costs 150 and number -1 costs 0.
int ParameterMubboData::getPrice(EItemMubbo mubbo) {
  return row(mubbo, false).price;
}
int ParameterMubboData::getRare(EItemMubbo mubbo) {
  return row(mubbo, false).rare;
}
int ParameterMubboData::getVoice(EItemMubbo mubbo) {
  return row(mubbo, false).voice;
}
int ParameterMubboData::getOrientation(EItemMubbo mubbo) {
  return row(mubbo, false).orientation;
}
int ParameterMubboData::getSpecial(EItemMubbo mubbo) {
  return row(mubbo, false).special;
}
// Never null: a bad number, a missing file or a row without text gives an empty string.
const char* ParameterMubboData::getComment(EItemMubbo mubbo) {
  return comment(mubbo, false);
}

// The same lookups in the hidden half, where number 12 costs 175.
int ParameterMubboData::getPriceUra(EItemMubbo mubbo) {
  return row(mubbo, true).price;
}
int ParameterMubboData::getRareUra(EItemMubbo mubbo) {
  return row(mubbo, true).rare;
}
int ParameterMubboData::getVoiceUra(EItemMubbo mubbo) {
  return row(mubbo, true).voice;
}
int ParameterMubboData::getOrientationUra(EItemMubbo mubbo) {
  return row(mubbo, true).orientation;
}
int ParameterMubboData::getSpecialUra(EItemMubbo mubbo) {
  return row(mubbo, true).special;
}
const char* ParameterMubboData::getCommentUra(EItemMubbo mubbo) {
  return comment(mubbo, true);
}

const char* ParameterMubboData::getMubboName(EItemMubbo mubbo) {
  return name(mubbo);
}
// Gives the same text as getMubboName, as the names are not kept per set.
const char* ParameterMubboData::getUraMubboName(EItemMubbo mubbo) {
  return name(mubbo);
}
