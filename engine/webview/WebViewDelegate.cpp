/*
 * Gives the delegate empty defaults, so a subclass may override nothing.
 */
#include "engine/webview/WebViewDelegate.h"

namespace engine {

WebViewDelegate::~WebViewDelegate() = default;

void WebViewDelegate::onScriptMessage(WebView*, const std::string&) {}

}  // namespace engine
