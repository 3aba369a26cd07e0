/*
 * Checks what widgets and armatures draw by giving the director a renderer that writes its calls
 * into lists. A test builds nodes, runs a tick and then reads the quads, texts and clip calls of
 * that frame. The lists are cleared when a frame begins, so they describe the latest frame and a
 * change to a widget shows after the next step. The renderer is a member of the fixture and has to
 * be taken off the director before it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/editor/GUIReader.h"
#include "engine/node/Scene.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ContainerScrollView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

// Keeps what one frame drew.
class RecordingRenderer : public Renderer {
 public:
  // One drawn picture or colour area. Its size is taken before the transform, so a 50-point panel
  // in a view scaled by two still records 50.
  struct Quad {
    std::string texture;  // "" for a solid quad
    Size size;
    Vec2 origin;  // where the quad's (0, 0) lands in design space
    Color4B color;
  };

  // Without the clearing, find() could return a picture from an earlier frame and hide that it is
  // no longer drawn.
  void beginFrame(const GLView*) override {
    quads.clear();
    texts.clear();
    clipsAndQuads.clear();
  }
  void drawQuad(const Texture2D* texture, const Rect&, const Size& size, const AffineTransform& transform,
                const Color4B& color) override {
    // Applying the transform to (0, 0) gives the corner's place; the source rectangle is not
    // recorded.
    quads.push_back({texture ? texture->getPath() : "", size, transform.apply(Vec2(0, 0)), color});
    // The width alone identifies a quad in the call list; whole numbers keep the strings easy to
    // compare.
    clipsAndQuads.push_back("quad " + std::to_string(static_cast<int>(size.width)));
  }
  bool pushClipRect(const Rect& rect) override {
    auto number = [](float f) { return std::to_string(static_cast<int>(f)); };
    // Records the rectangle as passed in, before the base class sees it, so one that lies outside
    // its parent's clip shows uncut.
    clipsAndQuads.push_back("push " + number(rect.origin.x) + " " + number(rect.origin.y) + " " +
                            number(rect.size.width) + " " + number(rect.size.height));
    // The caller needs the base class's answer to decide whether to draw the children, so it is
    // passed on unchanged.
    return Renderer::pushClipRect(rect);
  }
  void popClipRect() override {
    clipsAndQuads.push_back("pop");
    Renderer::popClipRect();
  }
  void drawText(const TextRun& run, const AffineTransform&, const Color4B& color) override {
    // For example "12 Arial 20 a255": text, font, whole font size and alpha.
    texts.push_back(run.text + " " + run.fontName + " " + std::to_string(static_cast<int>(run.fontSize)) +
                    " a" + std::to_string(color.a));
  }

  // Gives the first match in drawing order. The pointer leads into quads, so it is valid until the
  // next frame clears them.
  const Quad* find(const std::string& texture) const {
    for (const Quad& quad : quads) {
      if (quad.texture == texture) return &quad;
    }
    return nullptr;
  }

  std::vector<Quad> quads;
  std::vector<std::string> texts;
  std::vector<std::string> clipsAndQuads;  // "push x y w h", "pop", "quad <width>" in call order
};

class WidgetDrawTest : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    // Set after the base SetUp, whose engine reset comes first.
    Director::getInstance()->setRenderer(&mRenderer);
  }
  void TearDown() override {
    // The director must let go of mRenderer while it still exists, and before the base class
    // resets the engine.
    Director::getInstance()->setRenderer(nullptr);
    UiTestFixture::TearDown();
  }

  RecordingRenderer mRenderer;
};

TEST_F(WidgetDrawTest, WidgetsDrawTheirPicturesColoursAndTexts) {
  ui::Widget* root = GUIReader::getInstance()->widgetFromJsonFile("Scene/sample/sample_layout.json");
  ASSERT_NE(root, nullptr);
  mScene->addChild(root);
  // Nothing is recorded until a tick draws the scene.
  step();

  const RecordingRenderer::Quad* icon = mRenderer.find("icon.png");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size, Size(64, 64));
  // The panel stands at (100, 200) and the icon's centre at (50, 50) inside it; half of its 64
  // points back from there gives (118, 218).
  EXPECT_EQ(icon->origin, Vec2(100 + 50 - 32, 200 + 50 - 32));
  EXPECT_EQ(icon->color, Color4B(255, 0, 0, 200));
  // The empty name finds the first quad without a texture, here the panel's background.
  const RecordingRenderer::Quad* background = mRenderer.find("");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->size, Size(400, 300));
  EXPECT_EQ(background->color, Color4B(0, 0, 0, 128));
  EXPECT_NE(mRenderer.find("btn_ok_off.png"), nullptr);
  // The label and the list's "12" are the two texts; the label is drawn first.
  ASSERT_EQ(mRenderer.texts.size(), 2u);
  EXPECT_EQ(mRenderer.texts[0], "こんにちは HiraKakuProN-W6 28 a255");

  // Pressed: the pressed picture while the finger is on it; not bright: greyed.
  touchBegan(Vec2(300, 350));
  step();
  // The pressed picture replaces the normal one rather than being drawn over it.
  EXPECT_EQ(mRenderer.find("btn_ok_off.png"), nullptr);
  EXPECT_NE(mRenderer.find("btn_ok_on.png"), nullptr);
  touchEnded(Vec2(300, 350));
  auto* button = static_cast<ui::Widget*>(root->getChildByName("panel")->getChildByName("btn_ok"));
  // A button that is not bright goes back to its normal picture, with each colour channel halved:
  // 255 becomes 127.
  button->setBright(false);
  step();
  ASSERT_NE(mRenderer.find("btn_ok_off.png"), nullptr);
  EXPECT_EQ(mRenderer.find("btn_ok_off.png")->color, Color4B(127, 127, 127, 255));
  // Fading the panel fades what it holds.
  root->getChildByName("panel")->setOpacity(0);
  step();
  // The icon is still drawn, so find() gives a quad: its own 200 times the panel's 0 leaves alpha
  // 0.
  EXPECT_EQ(mRenderer.find("icon.png")->color.a, 0);
}

TEST_F(WidgetDrawTest, ArmatureBonesDrawInZOrderAtTheirPose) {
  ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "", "", "Scene/sample/sample_chara.ExportJson"));
  Armature* armature = Armature::create("sample_chara");
  ASSERT_NE(armature, nullptr);
  armature->setPosition(320, 100);
  mScene->addChild(armature);
  armature->getAnimation()->play("jump");
  step(31);  // frame 30: the body raised to y 180
  // The body comes first in the list, so the head is drawn over it.
  ASSERT_EQ(mRenderer.quads.size(), 2u);
  EXPECT_EQ(mRenderer.quads[0].texture, "chara_body.png");
  EXPECT_EQ(mRenderer.quads[1].texture, "chara_head.png");
  // The armature's origin is its bottom-left, 60 left of its anchor; the bone picture is centred on it.
  float side = Texture2D::kPlaceholderSize;
  EXPECT_NEAR(mRenderer.quads[0].origin.x, 320 - 60 - side / 2, 1e-3);
  EXPECT_NEAR(mRenderer.quads[0].origin.y, 100 + 180 - side / 2, 1e-3);
}

TEST_F(WidgetDrawTest, ScrollViewsClipAroundTheirChildrenAndSkipThemWhenNothingCanShow) {
  // The side doubles as a label: 50, 20, 30 and 40 tell the panels apart in the call list.
  auto panel = [](float side) {
    ui::Layout* layout = ui::Layout::create();
    layout->setContentSize(Size(side, side));
    layout->setBackGroundColor(Color4B(255, 255, 255, 255));
    return layout;
  };
  // A scroll view at (100, 200), scaled up twice; in it a 50-point panel, a code-built view at its
  // corner holding a 20-point panel, and one placed right of the outer view holding a 30-point panel.
  ui::ScrollView* outer = ui::ScrollView::create();
  outer->setContentSize(Size(100, 150));
  outer->setPosition(100, 200);
  // The scale doubles the clip: 100 by 150 points become 200 by 300, and the inner 50-point views
  // become 100 by 100.
  outer->setScale(2);
  outer->addChild(panel(50));
  ContainerScrollView* corner = ContainerScrollView::create(Size(50, 50), nullptr);
  // Content of this kind of view is added to its container, not to the view itself.
  corner->getContainer()->addChild(panel(20));
  outer->addChild(corner);
  ContainerScrollView* outside = ContainerScrollView::create(Size(50, 50), nullptr);
  // Lands at 100 + 120 * 2 = 340, past the outer view's right edge at 100 + 200 = 300.
  outside->setPosition(120, 0);
  outside->getContainer()->addChild(panel(30));
  outer->addChild(outside);
  mScene->addChild(outer);
  // An empty view draws nothing of what it holds.
  ui::ScrollView* empty = ui::ScrollView::create();
  empty->addChild(panel(40));
  mScene->addChild(empty);
  step();

  // Every push has its pop, even where nothing is drawn between them. The panels of 30 and 40
  // points are missing: one view lies wholly outside its parent's clip and the other has no size.
  const std::vector<std::string> expected = {"push 100 200 200 300",
                                             "quad 50",
                                             "push 100 200 100 100",
                                             "quad 20",
                                             "pop",
                                             "push 340 200 100 100",
                                             "pop",
                                             "pop",
                                             "push 0 0 0 0",
                                             "pop"};
  // Comparing the whole list also checks the order, so a pop in the wrong place fails the test.
  EXPECT_EQ(mRenderer.clipsAndQuads, expected);
}

}  // namespace
}  // namespace engine
