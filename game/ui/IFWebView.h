#pragma once

#include "engine/webview/WebView.h"

// The game's web view: the engine's view with a placement in design points.
class IFWebView : public engine::WebView {
 public:
  // A new, invisible view; the caller owns it until destroy().
  static IFWebView* create();
  // Places the view over the design-space rectangle whose top-left corner is (x, y), measured from the
  // design area's top-left, turned into frame pixels under the show-all policy (bars included).
  void setRectEx(float x, float y, float width, float height);

 protected:
  IFWebView() = default;
};
