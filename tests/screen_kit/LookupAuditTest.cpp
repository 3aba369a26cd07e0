/*
 * Checks that lookups by name that find nothing are collected and turned into one test failure
 * listing them. The fixture loads a small layout and an armature file, then the tests mix hits and
 * misses across child, timeline, image and movement lookups. The audit is already on when a test
 * body starts, because the ScreenTest base set it up. Nodes built in code and lookups made while
 * the audit is off must leave no entry.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/LookupAudit.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/editor/GUIReader.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// The "open" timeline has no tracks, since finding it by name is all that the tests need.
const char* const kLayout = R"({ "version": 1, "root": { "kind": "Layout", "name": "root",
  "children": [ { "kind": "Widget", "name": "header" },
                { "kind": "ScrollView", "name": "list", "size": [100, 100],
                  "children": [ { "kind": "Widget", "name": "row_0" } ] } ] },
  "timelines": [ { "name": "open", "frames": 10 } ] })";
const char* const kArmature = R"({ "version": 1, "armatures": [ { "name": "chick",
  "movements": [ { "name": "walk", "frames": 10 } ] } ] })";

class LookupAuditTest : public ScreenTest {
 protected:
  // The base set-up comes first because the steps below use the engine it prepares. The search
  // path lets the armature file be found by its bare name.
  void SetUp() override {
    ScreenTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("chick.ExportJson", kArmature);
    root = GUIReader::getInstance()->widgetFromJsonString(kLayout, "kit.json");
    // A fatal failure in SetUp makes the test body be skipped, so the tests may use root without
    // checking it.
    ASSERT_NE(root, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(root);
    Director::getInstance()->runWithScene(scene);
    step();
  }
  TempDir dir;
  ui::Widget* root = nullptr;
};

TEST_F(LookupAuditTest, EveryMissedNameFailsTheTestWithTheListAndHitsAreNotListed) {
  EXPECT_NE(root->getChildByName("header"), nullptr);
  EXPECT_EQ(root->getChildByName("btn_close"), nullptr);
  // seekWidgetByName() searches the whole subtree, so it finds row_0 from root although the row is
  // a child of list. A miss is therefore reported against the widget the search began at.
  EXPECT_NE(ui::Helper::seekWidgetByName(root, "row_0"), nullptr);
  EXPECT_EQ(ui::Helper::seekWidgetByName(root, "row_7"), nullptr);
  EXPECT_NE(root->getChildByName("list")->getChildByName("row_0"), nullptr);
  EXPECT_EQ(root->getChildByName("list")->getChildByName("row_9"), nullptr);
  EXPECT_NE(ActionManagerEx::getInstance()->playActionByName("kit.json", "open"), nullptr);
  EXPECT_EQ(ActionManagerEx::getInstance()->playActionByName("kit.json", "close"), nullptr);
  Sprite::create("egg_gold.png");
  Sprite::create("common/ad/ad_empty_00.png");  // in the manifest: a placeholder by design
  // The armature data has to be registered before an armature can be created by the name "chick".
  ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("", "", "chick.ExportJson"));
  Armature* chick = Armature::create("chick");
  chick->getAnimation()->play("walk");
  chick->getAnimation()->play("run");

  // The macro catches the failure that the call raises and requires this text within its message.
  // Entries stand in the order of the calls, and a child's place is the path of the node searched,
  // such as root/list for row_9. The names that were found do not appear.
  EXPECT_NONFATAL_FAILURE(expectNoMissedLookups(),
                          "lookups that found nothing:\n"
                          "child \"btn_close\" in root\n"
                          "child \"row_7\" in root\n"
                          "child \"row_9\" in root/list\n"
                          "timeline \"close\" in kit.json\n"
                          "image \"egg_gold.png\"\n"
                          "movement \"run\" in chick\n");
}

// The holder hangs below a loaded widget, yet its own miss is not noted: what counts is how the
// searched node was made, not where it sits. The audit is still on for this half.
TEST_F(LookupAuditTest, NodesBuiltInCodeAndLookupsWhileOffAreNotRecorded) {
  Node* holder = Node::create();
  root->addChild(holder);
  EXPECT_EQ(holder->getChildByName("anything"), nullptr);
  EXPECT_TRUE(LookupAudit::take().empty());

  LookupAudit::enable(false);
  // The same two misses are listed in the test above, so the empty result here comes from the
  // audit being off.
  EXPECT_EQ(root->getChildByName("btn_close"), nullptr);
  Sprite::create("egg_gold.png");
  EXPECT_TRUE(LookupAudit::take().empty());
}

}  // namespace
}  // namespace engine
