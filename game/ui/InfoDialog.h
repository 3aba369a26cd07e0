#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/webview/WebViewDelegate.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine
class IFWebView;

// The news window: one news page at a time in a web view set into the window's frame, paged with left
// and right buttons; every page shown is marked read. Made once by its owner and shown again for each
// download; it stays in the scene, hidden between uses, and swallows touches while shown.
class InfoDialog : public engine::Layer, public engine::WebViewDelegate {
 public:
  static constexpr float kShowDuration = 0.25f;

  // Null when the window's layout cannot be loaded.
  static InfoDialog* create();
  ~InfoDialog() override;

  // Called once at the next close; set it before every show.
  void setCallback(const std::function<void()>& callback) { mCallback = callback; }
  // Starts again at page 0 of the current news list (marking it read and loading it), then springs the
  // window in with sound effect 4; the web view appears after kShowDuration.
  virtual void show();
  // Runs and forgets the close callback, then hides the window and the web view.
  virtual void close();

  int getPage() const { return mPage; }
  IFWebView* getWebView() const { return mWebView; }
  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  InfoDialog() = default;
  bool initDialog();

 private:
  // The news paths in the list's order.
  static std::vector<std::string> pages();
  // Page 0, page buttons only for two or more pages, item 0 marked read and loaded.
  void resetPages();
  void loadPage(const std::string& path);
  void turnPage(int delta);
  void onCancel();
  // Opens the news quest's achieved window over the scene.
  static void openQuestDialog();

  IFWebView* mWebView = nullptr;
  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mLeft = nullptr;
  engine::ui::Widget* mRight = nullptr;
  std::function<void()> mCallback;
  int mPage = 0;
  bool mClosing = false;
};
