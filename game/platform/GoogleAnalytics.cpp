#include "game/platform/GoogleAnalytics.h"

#include "engine/jni/JniHelper.h"

namespace {

constexpr const char* kClass = "com/vantrel/brindo2/AppInterface";

const char* const kPageNames[GoogleAnalytics::EPageView_Max] = {
    "ゆでる画面",           "なべ画面",       "おみせ画面", "養鶏所画面", "そのた画面",
    "ぶりんどクエスト画面", "むっぼ衰弱画面",
};

}  // namespace

const char* GoogleAnalytics::getPageName(EPageView page) {
  if (page < 0 || page >= EPageView_Max) return "";
  return kPageNames[page];
}

void GoogleAnalytics::trackPageView(EPageView page) {
  if (page < 0 || page >= EPageView_Max) return;
  trackPageView(std::string(kPageNames[page]));
}

void GoogleAnalytics::trackPageView(const std::string& screenName) {
  engine::JniHelper::callStaticVoidMethod(kClass, "trackPageView", "(Ljava/lang/String;)V", screenName);
}

void GoogleAnalytics::trackButtonEvent(const std::string& label) {
  engine::JniHelper::callStaticVoidMethod(kClass, "trackButtonEvent", "(Ljava/lang/String;)V", label);
}
