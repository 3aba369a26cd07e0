#pragma once

#include "engine/webview/WebView.h"

// The web view with placement in design coordinates.
class WebViewEx : public engine::WebView {
 public:
  // A new, invisible view; the caller owns it until destroy().
  static WebViewEx* create();
  // Places the view at a rectangle in design points measured from the top-left, converted to frame pixels
  // for the show-all policy (scaled uniformly, centred between the borders). Nothing under other policies.
  void setRectEx(float x, float y, float width, float height);

 private:
  WebViewEx() = default;
};
