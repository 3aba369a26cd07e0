#pragma once

#include <string>

// Page views and button events for analytics; a missing Java method makes both no-ops.
class GoogleAnalytics {
 public:
  // The screens whose createScene reports a page view.
  enum EPageView {
    EPageView_BoilScene,
    EPageView_PotScene,
    EPageView_ShopScene,
    EPageView_YokeijoScene,
    EPageView_OtherScene,
    EPageView_QuestScene,
    EPageView_miniGameTamagoScene,
    EPageView_Max,
  };
  // The screen name reported for a page; "" outside the table.
  static const char* getPageName(EPageView page);

  static void trackPageView(EPageView page);
  static void trackPageView(const std::string& screenName);
  static void trackButtonEvent(const std::string& label);
};
