/*
 * Takes a plain view and one of a derived class through placing, loading, a script message and
 * destruction, reading the state back along the way. Both register in one static list of live
 * views, and the last check wants it empty, so a view left alive elsewhere in the process would
 * fail the test.
 */
#include "engine/webview/WebView.h"

#include <gtest/gtest.h>

#include "engine/webview/WebViewDelegate.h"

namespace {

using engine::WebView;

// A game-side view that adds an operation, as the game does.
class AddedOperationView : public WebView {
 public:
  static AddedOperationView* create() { return new AddedOperationView; }
  void setRectTwice(int x, int y, int w, int h) { setRect(2 * x, 2 * y, 2 * w, 2 * h); }
};

struct RecordingDelegate : engine::WebViewDelegate {
  void onScriptMessage(WebView* view, const std::string& message) override {
    from = view;
    last = message;
  }
  WebView* from = nullptr;
  std::string last;
};

TEST(WebView, KeepsItsStateAndLeavesTheScreenWhenDestroyed) {
  WebView* view = WebView::create();
  EXPECT_FALSE(view->isVisible());
  view->setRect(10, 20, 300, -5);  // a negative size is empty
  view->setVisibility(true);
  view->loadURL("http://example.invalid/a.html");
  view->loadURL("http://example.invalid/b.html");
  EXPECT_EQ(view->getRect().x, 10);
  EXPECT_EQ(view->getRect().y, 20);
  EXPECT_EQ(view->getRect().width, 300);
  EXPECT_EQ(view->getRect().height, 0);
  EXPECT_EQ(view->getURL(), "http://example.invalid/b.html");
  EXPECT_EQ(view->getLoadedURLs().size(), 2u);

  AddedOperationView* derived = AddedOperationView::create();
  derived->setRectTwice(1, 2, 3, 4);
  EXPECT_EQ(derived->getRect().height, 8);
  // A view made by the derived class's own plain new is listed too, behind the older one; the
  // comparison fixes the order as well as the members.
  EXPECT_EQ(WebView::getLiveViews(), (std::vector<WebView*>{view, derived}));

  RecordingDelegate delegate;
  view->sendScriptMessage("ignored without a delegate");
  view->setDelegate(&delegate);
  view->sendScriptMessage("close");
  EXPECT_EQ(delegate.from, view);
  EXPECT_EQ(delegate.last, "close");

  // The view holds the address of the local delegate, so it is destroyed while that object is
  // still in scope.
  view->destroy();
  EXPECT_EQ(WebView::getLiveViews(), (std::vector<WebView*>{derived}));
  derived->destroy();
  EXPECT_TRUE(WebView::getLiveViews().empty());
}

}  // namespace
