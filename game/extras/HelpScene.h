#pragma once

#include <string>
#include <vector>

#include "game/app/BaseLayer.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Scene;
namespace ui {
class ScrollView;
}
}  // namespace engine

// A help topic; the index button with tag n opens topic n. Topic 7 is the staff credits.
enum EHelpType : int {
  EHelpType_Boil,
  EHelpType_Peel,
  EHelpType_Pot,
  EHelpType_Yokeijo,
  EHelpType_Shop,
  EHelpType_Quest,
  EHelpType_MiniGame,
  EHelpType_Credit,
  EHelpType_Max
};

// One help page: a scrolling layout per topic; the credits page builds its lines from two texts, the
// roles and names, and on the lines where those are blank the studio's and the partners' names.
class HelpScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/how_to_play/brindo2_help_view_%d.json";
  static constexpr int kCreditLines = 50;
  static const char* const kCreditNames;
  static const char* const kCreditFirms;

  static engine::Scene* createScene(EHelpType type);
  // Null for a topic out of range or when the layout or the menu bar cannot be loaded.
  static HelpScene* create(EHelpType type);
  using BaseLayer::init;
  virtual bool init(EHelpType type);

  // The pieces of text between occurrences of separator, empty ones and the last one included.
  static std::vector<std::string> split(const std::string& text, char separator);
  void update(float dt) override;

  EHelpType getType() const { return mType; }
  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  HelpScene() = default;

 private:
  // The credit labels, line 0 at the top, and the page's heading above them.
  void addCredits(engine::ui::ScrollView* view);
  void startHandBob(engine::Node* hand);

  ExtrasFrame mFrame;
  EHelpType mType = EHelpType_Boil;
};
