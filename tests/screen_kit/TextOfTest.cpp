/*
 * Checks that SceneTestDriver::textOf() reads the text of different label classes found by name or
 * path. One panel holds system font and bitmap font labels, a menu item, a rich text and two text
 * widgets, next to a sprite that has no text. The scene has to be running before the lookups,
 * hence the step ahead of the table of cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/testing/SceneTestDriver.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "game/app/DesignSize.h"

namespace engine {
namespace {

// Returns the node so that creating, naming and adding it fit into one expression. The static type
// is lost on the way, which is why the menu item has to be cast back below.
Node* named(Node* node, const char* name) {
  node->setName(name);
  return node;
}

TEST(TextOf, ReadsEveryKindOfLabelByPath) {
  SceneTestDriver driver(kDesignSize);
  Scene* scene = Scene::create();
  ui::RichText* rich = ui::RichText::create();
  // The rich text is split into three elements on purpose: "x", "12" and " eggs" must be read as
  // the single string "x12 eggs".
  rich->pushBackElement(ui::RichElementText::create(0, Color3B(), 255, "x", "", 20));
  rich->pushBackElement(ui::RichElementText::create(1, Color3B(), 255, "12", "", 30));
  rich->pushBackElement(ui::RichElementText::create(2, Color3B(), 255, " eggs", "", 20));
  Node* panel = named(Node::create(), "panel");
  panel->addChild(named(Label::createWithSystemFont("Shop", "", 24), "title"));
  panel->addChild(named(Label::createWithBMFont("missing.fnt", "1,200"), "coins"));
  panel->addChild(named(Menu::create(static_cast<MenuItem*>(
                            named(MenuItemLabel::create(Label::createWithSystemFont("Buy", "", 24)), "buy"))),
                        "menu"));
  panel->addChild(named(rich, "reward"));
  panel->addChild(named(ui::Text::create("Level 3", "", 20), "level"));
  panel->addChild(named(ui::TextBMFont::create("45", "number.fnt"), "hearts"));
  panel->addChild(named(Sprite::create(), "egg"));
  scene->addChild(panel);
  Director::getInstance()->runWithScene(scene);
  driver.step();

  struct Case {
    const char* path;
    // An empty optional stands for no text at all, which differs from a label whose text is an
    // empty string.
    std::optional<std::string> text;
  };
  // A path may start at any depth: "menu/buy" works without naming the panel. A node that is no
  // label and a name that does not exist both give nullopt.
  const std::vector<Case> cases = {
      {"title", "Shop"},    {"panel/coins", "1,200"}, {"menu/buy", "Buy"},   {"reward", "x12 eggs"},
      {"level", "Level 3"}, {"hearts", "45"},         {"egg", std::nullopt}, {"panel/nothing", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(driver.textOf(c.path), c.text) << c.path;
}

}  // namespace
}  // namespace engine
