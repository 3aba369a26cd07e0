#pragma once

#include <functional>

#include "engine/math/Vec2.h"
#include "game/data/SaveDataEnums.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
class Scene;
class Sprite;
class TimelineAction;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// The answer of a QuestDialog.
enum QuestDialogButton : int { QuestDialogButton_Close = 0, QuestDialogButton_Get = 2 };

// The quest window: a quest's title, description and reward, with buttons to close, to take the reward
// or to go to the quest list, and an achieved stamp for a quest whose reward is pending.
class QuestDialog : public NotRemoveDialog {
 public:
  ~QuestDialog() override;
  using Callback = std::function<void(QuestDialogButton)>;
  using SceneFactory = engine::Scene* (*)();

  static constexpr const char* kLayoutFile = "Scene/other/quest/dialog/brindo2_quest_dialog.json";
  static constexpr const char* kTimelineFile = "brindo2_quest_dialog.json";
  static constexpr const char* kStampTimeline = "window_quest_tassei";
  static constexpr const char* kHandImage = "tutorial_icon_01.png";

  // Attached to the running scene and visible at once (callers close or show it); null when no scene runs
  // or the layout cannot be loaded. See initLayout for the flags.
  static QuestDialog* create(EQuest quest, bool achieved, bool goList, bool hideButtons);

  // Fills the window for `quest`; may run again on the same dialog. With `achieved` and the reward pending
  // the window is the achieved form: with `goList` it offers the quest list (no buttons with
  // `hideButtons`), otherwise the reward. Any other case shows only the close button.
  void initLayout(EQuest quest, bool achieved, bool goList, bool hideButtons);

  // Called once per answer; may be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }
  EQuest getQuestKind() const { return mQuest; }
  // Pops the window in over `duration`; once that has passed, a quest with its reward pending gets its
  // achieved stamp.
  void show(float duration);

  // Where the list button leads (the quest list's scene); nothing replaces the scene while unset.
  static void setQuestSceneFactory(SceneFactory factory) { sQuestSceneFactory = factory; }

  engine::ui::Widget* getLayout() const { return mLayout; }
  engine::Sprite* getHand() const { return mHand; }

  void onClickCancel();
  void onClickGet();
  void onClickGo();

 protected:
  QuestDialog() = default;
  bool initWithQuest(EQuest quest, bool achieved, bool goList, bool hideButtons);

 private:
  engine::ui::Widget* child(const char* name) const;
  engine::ui::Text* text(const char* name) const;
  void showReward(EQuest quest);
  void showTutorialReward();
  void showHand(bool on);
  void showStamp();

  EQuest mQuest = EQuest_Max;
  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mStamp = nullptr;
  engine::TimelineAction* mStampAction = nullptr;
  engine::Sprite* mHand = nullptr;
  engine::Vec2 mHandAnchor;
  float mRewardFontSize = 0;
  Callback mCallback;

  static SceneFactory sQuestSceneFactory;
};
