/*
 * Keeps a process-wide list of web views, which the constructor joins and the destructor leaves;
 * loading only records the address.
 */
#include "engine/webview/WebView.h"

#include <algorithm>

#include "engine/webview/WebViewDelegate.h"

namespace engine {

namespace {
// The function-local static is built on first use, so it exists before a view can register.
std::vector<WebView*>& liveViews() {
  static std::vector<WebView*> views;
  return views;
}
}  // namespace

WebView* WebView::create() {
  return new WebView;
}

WebView::WebView() {
  liveViews().push_back(this);
}

WebView::~WebView() {
  auto& views = liveViews();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void WebView::destroy() {
  delete this;
}

void WebView::setRect(int x, int y, int width, int height) {
  mRect = PixelRect{x, y, std::max(0, width), std::max(0, height)};
}

void WebView::loadURL(const std::string& url) {
  mUrl = url;
  mLoaded.push_back(url);
}

void WebView::sendScriptMessage(const std::string& message) {
  if (mDelegate) mDelegate->onScriptMessage(this, message);
}

const std::vector<WebView*>& WebView::getLiveViews() {
  return liveViews();
}

// Each destroy() shortens the list through the destructor, so the loop rereads it, newest view
// first, until none is left.
void WebView::destroyAll() {
  while (!liveViews().empty()) liveViews().back()->destroy();
}

}  // namespace engine
