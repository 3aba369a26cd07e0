#pragma once

#include "engine/ui/Widget.h"
#include "game/app/BaseLayer.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Scene;
}

// The how-to-play index of the extras menu: a list of eight topic buttons, each opening its help page.
class HowToPlayScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/how_to_play/brindo2_help_1.json";
  static constexpr int kTopicCount = 8;

  static engine::Scene* createScene();
  // Null when the layout or the menu bar cannot be loaded.
  static HowToPlayScene* create();
  using BaseLayer::init;
  bool init() override;

  // A topic button: on a tap (not the end of a drag) the decision sound and the help page of its tag.
  void onClickButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void update(float dt) override;

  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  HowToPlayScene() = default;

 private:
  ExtrasFrame mFrame;
};
