#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/webview/WebViewDelegate.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine
class IFWebView;

// The news window: one news page at a time in a web view set into the window's frame, paged with left
// and right buttons; every page shown is marked read. Made once by its owner and shown again for each
// download; it stays in the running scene, hidden between uses.
class InfoDialog : public NotRemoveDialog, public engine::WebViewDelegate {
 public:
  static constexpr float kShowDuration = 0.25f;

  // Attached to the running scene and hidden; null when no scene runs or the layout cannot be loaded.
  static InfoDialog* create();
  ~InfoDialog() override;

  // Called once at the next close; set it before every show.
  void setCallback(const std::function<void()>& callback) { mCallback = callback; }
  // Starts again at page 0 of the current news list (marking it read and loading it), then springs the
  // window in over kShowDuration with sound effect 4; the web view appears once that has passed.
  virtual void show();
  // Runs and forgets the close callback, then closes the window.
  virtual void close();

  int getPage() const { return mPage; }
  IFWebView* getWebView() const { return mWebView; }
  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  InfoDialog() = default;
  bool init() override;
  void dismiss() override { close(); }

 private:
  // The news paths in the list's order.
  static std::vector<std::string> pages();
  // Page 0, page buttons only for two or more pages, item 0 marked read and loaded.
  void resetPages();
  void loadPage(const std::string& path);
  void turnPage(int delta);
  void onCancel();

  IFWebView* mWebView = nullptr;
  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mLeft = nullptr;
  engine::ui::Widget* mRight = nullptr;
  std::function<void()> mCallback;
  int mPage = 0;
};
