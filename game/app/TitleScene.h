#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/webview/WebViewDelegate.h"
#include "game/app/BaseLayer.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine
class IFWebView;

// The title: the layout, the music and the opening egg wipe, a touch-to-start prompt after 5 s, and an
// update-history panel that slides up with the server's history page in a web view. The first touch
// flashes white and starts the game in the boiling scene.
class TitleScene : public BaseLayer, public engine::WebViewDelegate {
 public:
  static constexpr const char* kLayout = "Scene/title/json/brindo2_title_1.json";
  static constexpr const char* kLayoutFile = "brindo2_title_1.json";
  static constexpr const char* kPanelLayout = "Scene/title/rireki/json/brindo2_rireki_1.json";
  static constexpr float kPromptDelay = 5.0f;
  static constexpr float kPanelSlide = 0.25f;
  static constexpr int kPanelZOrder = 10;
  static constexpr int kFlashZOrder = 1000;

  enum PanelState { kPanelIdle = 0, kPanelOpening = 1, kPanelClosing = 2, kPanelMoving = 3 };

  static engine::Scene* createScene();
  static TitleScene* create();
  ~TitleScene() override;

  using BaseLayer::init;
  bool init() override;
  void onEnter() override;
  void update(float dt) override;

  PanelState getPanelState() const { return mPanelState; }
  IFWebView* getWebView() const { return mWebView; }
  engine::ui::Widget* getPanel() const { return mPanel; }

 private:
  TitleScene() = default;
  void initPlayBgm(float dt);
  void showTouchMe(float dt);
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
  void goCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void closeCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // Replaces the title by the boiling scene behind a white fade; false when there is none to show.
  bool startGame();
  void destroyWebView();

  IFWebView* mWebView = nullptr;
  engine::ui::Widget* mPanel = nullptr;
  engine::ui::Widget* mStartPrompt = nullptr;
  float mBarHeight = 0;
  PanelState mPanelState = kPanelIdle;
  bool mStarted = false;
};
