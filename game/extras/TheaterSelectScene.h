#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "game/app/BaseLayer.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Armature;
class LayerColor;
class Scene;
}  // namespace engine

// The comic episode list of the extras menu: the obtained episodes, highest first, with their new and
// update marks; while none has been obtained, the navigator says that comics come with progress.
class TheaterSelectScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/theater/main/brindo2_comic_1.json";
  static constexpr const char* kList = "ScrollView_comic";
  static constexpr const char* kRow = "comic_%02d";
  // The height of the list's window.
  static constexpr float kListHeight = 667;
  static constexpr const char* kNavigatorSpeech = "ゲームを進めると見られるよ〜";

  // With fadeIn (back from an episode) the screen appears from behind an off-white cover.
  static engine::Scene* createScene(bool fadeIn);
  // Null when the layout or the menu bar cannot be loaded.
  static TheaterSelectScene* create(bool fadeIn);
  ~TheaterSelectScene() override;
  using BaseLayer::init;
  bool initWithFade(bool fadeIn);

  // An episode row: pressed look while held; on a tap (not the end of a drag) the episode opens.
  void onClickItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void update(float dt) override;

  // The listed rows, highest episode first.
  const std::vector<engine::ui::Widget*>& getRows() const { return mRows; }
  engine::Armature* getNavigator() const { return mNavigator; }
  engine::LayerColor* getCover() const { return mCover; }
  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  TheaterSelectScene() = default;

 private:
  void addRows(engine::ui::ScrollView* list);
  void placeRows(engine::Node* layout, engine::ui::ScrollView* list);
  void addNavigator();

  ExtrasFrame mFrame;
  engine::Armature* mNavigator = nullptr;
  engine::LayerColor* mCover = nullptr;
  std::vector<engine::ui::Widget*> mRows;
};
