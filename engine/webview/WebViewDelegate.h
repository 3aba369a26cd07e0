#pragma once

#include <string>

namespace engine {

class WebView;

// Receives what a page's script sends to the game. The default ignores it.
class WebViewDelegate {
 public:
  virtual ~WebViewDelegate();
  virtual void onScriptMessage(WebView* view, const std::string& message);
};

}  // namespace engine
