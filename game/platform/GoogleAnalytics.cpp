/*
 * Turns page values into fixed Japanese screen names and sends those names, or free text and
 * button labels, to the Java side.
 */
#include "game/platform/GoogleAnalytics.h"

#include "game/platform/AppInterface.h"

namespace {

// Indexed by EPageView, so the rows must keep the enum's order. A page added to the enum without a
// row here would read as null.
const char* const kPageNames[GoogleAnalytics::EPageView_Max] = {
    "ゆでる画面",            // BoilScene
    "なべ画面",              // PotScene
    "おみせ画面",            // ShopScene
    "養鶏所画面",            // YokeijoScene
    "そのた画面",            // OtherScene
    "ぶりんどクエスト画面",  // QuestScene
    "むっぼ衰弱画面",        // miniGameTamagoScene
};

}  // namespace

const char* GoogleAnalytics::getPageName(EPageView page) {
  if (page < 0 || page >= EPageView_Max) return "";
  return kPageNames[page];
}

void GoogleAnalytics::trackPageView(EPageView page) {
  // A page outside the table sends nothing, rather than an empty name.
  if (page < 0 || page >= EPageView_Max) return;
  trackPageView(std::string(kPageNames[page]));
}

void GoogleAnalytics::trackPageView(const std::string& screenName) {
  android::AppInterface::trackPageView(screenName);
}

void GoogleAnalytics::trackButtonEvent(const std::string& label) {
  android::AppInterface::trackButtonEvent(label);
}
