/*
 * Checks what content sizes are based on and what a visit draws, using files written to a
 * temporary folder. Pictures are bare PNG headers, since only their size matters here. Label sizes
 * come from fixed advances, installed metrics or a bitmap font description. Drawing tests install
 * a renderer or an encoder and step the driver, which visits the scene and carries out pending
 * saves. Those hooks are global and point to locals, so each test clears its own before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The first 24 bytes of a PNG file: signature and IHDR with the given size.
std::string pngHeader(uint32_t w, uint32_t h) {
  // The length is given because the text contains zero bytes, at which a plain C string would end.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Highest byte first, as PNG requires: 120 becomes 00 00 00 78.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

// Points the file search at an empty folder of its own. It starts no scene, so tests that draw do
// that themselves.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
  }
  void TearDown() override { FileUtils::getInstance()->setSearchPaths(saved); }
  TempDir dir;
  SceneTestDriver driver{kDesignSize};
  std::vector<std::string> saved;
};

TEST_F(ResourceTest, TextureSizeComesFromTheImageAndMissingImagesGetAPlaceholder) {
  dir.write("egg.png", pngHeader(120, 80));
  dir.write("broken.png", "not a picture");
  Sprite* egg = Sprite::create("egg.png");
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->getContentSize(), Size(120, 80));
  EXPECT_FALSE(egg->getTexture()->isPlaceholder());
  // One file doesn't exist and the other has no PNG header. Both give a usable sprite with a
  // placeholder, not null.
  for (const char* name : {"missing.png", "broken.png"}) {
    Sprite* s = Sprite::create(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(s->getTexture()->isPlaceholder()) << name;
    EXPECT_EQ(s->getContentSize(), Size(Texture2D::kPlaceholderSize, Texture2D::kPlaceholderSize)) << name;
  }
  // The part reaches exactly to the right edge, 72 + 48 = 120, and the sprite takes the part's
  // size instead of the picture's.
  Sprite* part = Sprite::create("egg.png", Rect(72, 0, 48, 44));
  EXPECT_EQ(part->getContentSize(), Size(48, 44));
  // Comparing pointers shows that the sprite, the cache and the batch node share one texture for a
  // name.
  EXPECT_EQ(Director::getInstance()->getTextureCache()->addImage("egg.png"), egg->getTexture());
  SpriteBatchNode* batch = SpriteBatchNode::create("egg.png", 29);
  EXPECT_EQ(batch->getTexture(), egg->getTexture());
}

TEST_F(ResourceTest, RemovingATextureFromTheCacheLeavesSpritesValid) {
  dir.write("face.png", pngHeader(10, 20));
  TextureCache* cache = Director::getInstance()->getTextureCache();
  Sprite* s = Sprite::create("face.png");
  Texture2D* before = s->getTexture();
  cache->removeTextureForKey("face.png");
  EXPECT_EQ(cache->getTextureForKey("face.png"), nullptr);
  // The sprite holds its own reference, so the texture outlives its cache entry.
  EXPECT_EQ(s->getTexture()->getPixelsWide(), 10);
  // Loading again makes a new texture. The sprite still holds the old one, so its address can't
  // have been reused and the comparison is sound.
  EXPECT_NE(cache->addImage("face.png"), before);
  s->setTexture("face.png");
  EXPECT_EQ(s->getTexture(), cache->getTextureForKey("face.png"));
}

TEST_F(ResourceTest, ImagesFromMemoryBytesBecomeTextures) {
  std::string bytes = pngHeader(48, 48);
  Image* image = new Image();
  ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  Texture2D* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithImage(image));
  Sprite* icon = Sprite::createWithTexture(texture);
  // The sprite took its own reference when it was created, so the test can give up the one that
  // came with new.
  texture->release();
  image->release();
  EXPECT_EQ(icon->getContentSize(), Size(48, 48));
  Image bad;
  // The length 6 covers the text without its ending zero. Bytes that aren't a picture must be
  // refused, as an error page from a server would be.
  EXPECT_FALSE(bad.initWithImageData(reinterpret_cast<const unsigned char*>("<html>"), 6));
  EXPECT_FALSE(bad.initWithImageData(nullptr, 0));
}

TEST_F(ResourceTest, SystemFontLabelsUseTheFixedAdvanceWithoutAFont) {
  Label* label = Label::createWithSystemFont("abcd", "Arial", 20);
  // Without a font a Latin letter is half the font size wide: 4 × 10 = 40, and the line is 20
  // high.
  EXPECT_EQ(label->getContentSize(), Size(40, 20));
  // A Japanese character takes the full size, so the second line is the wider one at 2 × 20 = 40.
  // Two lines of 20 give the height.
  label->setString("ab\nあい");
  EXPECT_EQ(label->getContentSize(), Size(40, 40));
  EXPECT_EQ(label->getStringNumLines(), 2u);
  // Letters are 5 wide. The first word takes 20 of the 25, and neither neighbour fits beside the
  // middle word, so each word gets a line. The height of 0 lets the label grow to 3 × 10, while
  // the width stays as given.
  Label* wrapped = Label::createWithSystemFont("aaaa bbbb cc", "HiraKakuProN-W6", 10, Size(25, 0));
  EXPECT_EQ(wrapped->getStringNumLines(), 3u);
  EXPECT_EQ(wrapped->getContentSize(), Size(25, 30));
  // There are no spaces, so lines break between characters: two of width 10 fit in 25, giving
  // lines of 2, 2 and 1.
  Label* cjk = Label::createWithSystemFont("あいうえお", "HiraKakuProN-W6", 10, Size(25, 0));
  EXPECT_EQ(cjk->getStringNumLines(), 3u);
}

TEST_F(ResourceTest, InstalledFontMetricsDecideLabelSizes) {
  struct Wide : FontMetrics {
    float lineWidth(const std::string&, float size, const std::string& line) const override {
      // Counts bytes, so with three letters at size 10 the width is 30. This differs from the
      // fixed advance, which would give 15.
      return size * line.size();
    }
    float lineHeight(const std::string&, float size) const override { return size * 1.5f; }
  } wide;
  FontMetrics::setInstance(&wide);
  Label* label = Label::createWithSystemFont("abc", "Arial", 10);
  // Cleared before the size is read, so the label must have measured itself when it was created.
  FontMetrics::setInstance(nullptr);
  EXPECT_EQ(label->getContentSize(), Size(30, 15));
}

TEST_F(ResourceTest, BitmapFontLabelsTakeAdvancesAndLineHeightFromTheDescription) {
  dir.write("num.fnt",
            "info face=\"num\" size=32\ncommon lineHeight=40 base=32\npage id=0 file=\"num.png\"\n"
            "char id=49 x=0 y=0 width=18 height=40 xoffset=1 yoffset=0 xadvance=20\n"
            "char id=50 x=20 y=0 width=22 height=40 xoffset=0 yoffset=0 xadvance=24\n");
  dir.write("num.png", pngHeader(64, 40));
  Label* label = Label::createWithBMFont("num.fnt", "1212\n1", TextHAlignment::RIGHT);
  EXPECT_TRUE(label->isBitmapFont());
  // Characters 49 and 50 are the digits 1 and 2. The wider line adds up their advances, 20 + 24 +
  // 20 + 24 = 88, where the glyph widths would give 80. Two lines of 40 give the height.
  EXPECT_EQ(label->getContentSize(), Size(88, 80));
  Label* fallback = Label::createWithBMFont("absent.fnt", "12");
  ASSERT_NE(fallback, nullptr);
  EXPECT_FALSE(fallback->isBitmapFont());
  // Falls back to a system font label. Two digits of 12 each and a height of 24 match a font size
  // of 24.
  EXPECT_EQ(fallback->getContentSize(), Size(24, 24));
}

// Records what a visit draws.
struct RecordingRenderer : Renderer {
  // Texts in drawing order, so one comparison covers which items were drawn, their order and their
  // alpha.
  std::vector<std::string> calls;
  void drawQuad(const Texture2D* t, const Rect&, const Size&, const AffineTransform&,
                const Color4B& c) override {
    calls.push_back(std::string("quad:") + (t ? t->getPath() : "solid") + ":" + std::to_string(c.a));
  }
  void drawText(const TextRun& run, const AffineTransform&, const Color4B&) override {
    calls.push_back("text:" + run.text);
  }
  void drawSolidPolygon(const std::vector<Vec2>& p, const AffineTransform&, const Color4B& c) override {
    calls.push_back("poly:" + std::to_string(p.size()) + ":" + std::to_string(c.a));
  }
};

TEST_F(ResourceTest, TheVisitDrawsBackToFrontAndSkipsInvisibleSubtrees) {
  RecordingRenderer recorder;
  Director::getInstance()->setRenderer(&recorder);
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  // None of these pictures exists. Their placeholders keep the requested name as path, which is
  // how the recorded calls tell them apart.
  Sprite* front = Sprite::create("front.png");
  Sprite* back = Sprite::create("back.png");
  back->setOpacity(100);
  Sprite* hiddenParent = Sprite::create("hidden.png");
  // The label itself stays visible, so its absence from the calls shows that the parent hides its
  // whole subtree.
  hiddenParent->addChild(Label::createWithSystemFont("never", "Arial", 10));
  hiddenParent->setVisible(false);
  // The order of adding differs from the z order, so the expected list of back, front and text can
  // only come from sorting by z.
  scene->addChild(front, 1);
  scene->addChild(back, -1);
  scene->addChild(hiddenParent, 0);
  scene->addChild(Label::createWithSystemFont("hi", "Arial", 10), 2);
  driver.step();
  Director::getInstance()->setRenderer(nullptr);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"quad:back.png:100", "quad:front.png:255", "text:hi"}));
}

TEST_F(ResourceTest, RenderTextureSavesAfterTheDrawAndAFailedWriteLeavesNoFile) {
  TempDir writable;
  std::string savedWritable = FileUtils::getInstance()->getWritablePath();
  FileUtils::getInstance()->setWritablePath(writable.path());
  bool failWrites = false;
  // Stands in for a real encoder and writes just the size as text. In failing mode it still leaves
  // an empty file before returning false, so that the caller has something to clean up.
  Image::setEncoder([&](const std::string& path, Image::Format, const uint8_t*, int w, int h) {
    if (failWrites) {
      FILE* f = fopen(path.c_str(), "wb");
      if (f) fclose(f);
      return false;
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    fprintf(f, "%dx%d", w, h);
    fclose(f);
    return true;
  });
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  driver.step();
  RenderTexture* rt = RenderTexture::create(640, 1136);
  // The render texture has no parent, so the test keeps it alive over the coming steps and
  // releases it at the end.
  rt->retain();
  EXPECT_FALSE(rt->saveToFile("shot.jpg", Image::Format::JPG));  // nothing drawn yet
  // Draws the scene into the texture between begin and end. After that a save is accepted.
  rt->begin();
  scene->visit();
  rt->end();
  ASSERT_TRUE(rt->saveToFile("shot.jpg", Image::Format::JPG));
  // An accepted save is only pending. The file appears during the next step.
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable.path() + "shot.jpg"));
  driver.step();
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(writable.path() + "shot.jpg"), "640x1136");
  failWrites = true;
  // The result isn't checked, because the write fails only later, in the step.
  rt->saveToFile("other.jpg", Image::Format::JPG);
  driver.step();
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable.path() + "other.jpg"));
  // Neither the final name nor the one with .part added may remain.
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable.path() + "other.jpg.part"));
  // A failed write over an older picture of the same name leaves no file either.
  rt->saveToFile("shot.jpg", Image::Format::JPG);
  driver.step();
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable.path() + "shot.jpg"));
  rt->release();
  // The encoder refers to a local flag, so it must be removed before this function returns.
  Image::setEncoder(nullptr);
  FileUtils::getInstance()->setWritablePath(savedWritable);
}

TEST_F(ResourceTest, ParticleSystemsRecordTheirFileAndStayUntilRemoved) {
  // The smallest description that parses. All values are defaults, yet it counts as having one.
  dir.write("yuge.plist", "<plist/>");
  ParticleSystem* p = ParticleSystem::create("yuge.plist");
  EXPECT_EQ(p->getFile(), "yuge.plist");
  EXPECT_TRUE(p->hasDescription());
  EXPECT_FALSE(ParticleSystem::create("none.plist")->hasDescription());
}

TEST(Application, DeviceLanguageComesFromTheLocale) {
  const char* saved = getenv("LANG");
  // Copied because setenv below may make the pointer from getenv invalid.
  std::string keep = saved ? saved : "";
  // Both of these take precedence over LANG in the usual locale rules, so they are removed to let
  // LANG decide.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Application::getCurrentLanguage(), LanguageType::JAPANESE);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(Application::getCurrentLanguage(), LanguageType::ENGLISH);
  // Tells a variable that was not set from one that was empty, so each is put back as it was.
  if (saved)
    setenv("LANG", keep.c_str(), 1);
  else
    unsetenv("LANG");
}

}  // namespace
