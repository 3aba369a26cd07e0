/*
 * Joins a fixed first sentence, an optional bracketed character name, the game's title with its
 * hash tag, and the game page address after a space.
 */
#include "game/pot/PotPostText.h"

#include "game/ui/SnsUtils.h"

namespace {
const char* const kFirstSentence = "むっぼたまご、むいちゃいました。";
const char* const kRest = " ゲームアプリ「ポコリン☆むっぼ むっぼたまごとピヨラ姫」 #むっぼたまご";
}  // namespace

std::string PotPostText::screenshot() {
  return compose("");
}

std::string PotPostText::card(const std::string& characterName) {
  return compose("「" + characterName + "」");
}

std::string PotPostText::compose(const std::string& afterFirstSentence) {
  return std::string(kFirstSentence) + afterFirstSentence + kRest + " " + SnsUtils::kGamePageAddress;
}
