#pragma once

#include <string>
#include <vector>

namespace engine {

class WebViewDelegate;

// The web-view plug-in's stand-in: a native overlay above the scene that keeps its address, its
// rectangle in frame pixels (origin top-left) and its visibility, and is drawn as a framed panel
// showing the address. Games may derive from it to add operations.
class WebView {
 public:
  struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // A new, invisible view with an empty rectangle. The caller owns it until destroy().
  static WebView* create();
  // Removes the view from the screen and deletes it.
  void destroy();

  // The delegate is not owned; null detaches it.
  void setDelegate(WebViewDelegate* delegate) { mDelegate = delegate; }
  WebViewDelegate* getDelegate() const { return mDelegate; }
  void setRect(int x, int y, int width, int height);
  const PixelRect& getRect() const { return mRect; }
  void setVisibility(bool visible) { mVisible = visible; }
  bool isVisible() const { return mVisible; }
  void loadURL(const std::string& url);
  const std::string& getURL() const { return mUrl; }
  // Every address loaded, in order.
  const std::vector<std::string>& getLoadedURLs() const { return mLoaded; }

  // Hands a page-script message to the delegate, as a page would.
  void sendScriptMessage(const std::string& message);

  // Every live view, oldest first; the renderer draws the visible ones over the scene.
  static const std::vector<WebView*>& getLiveViews();
  // Destroys every live view (between tests; whoever held one must not use it afterwards).
  static void destroyAll();

 protected:
  WebView();
  virtual ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

 private:
  WebViewDelegate* mDelegate = nullptr;
  PixelRect mRect;
  bool mVisible = false;
  std::string mUrl;
  std::vector<std::string> mLoaded;
};

}  // namespace engine
