/*
 * Covers particle effects in two layers: parsing a description from text, then running a node made
 * from such a file. The parser tests need no scene and call parse directly. The node tests write
 * their files to a temporary folder, put the node in a running scene and advance it tick by tick,
 * so particle counts can be worked out exactly. Drawing is checked by giving the director a
 * renderer that stores its quads. Search paths, log file and renderer are shared state, so they
 * are put back or cleared afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/ParticleDescription.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Gives an empty string when the file can't be opened, which looks the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The body goes in unescaped and unchecked, so tests can also pass fragments that are wrong on
// purpose.
std::string plist(const std::string& body) {
  return "<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
// The stream keeps its default format of six significant digits, so 2.5 is written as 2.5 but 1e9
// as 1e+09. The parser has to read the exponent form too.
std::string real(const std::string& key, double v) {
  std::ostringstream s;
  s << "<key>" << key << "</key><real>" << v << "</real>";
  return s.str();
}
std::string str(const std::string& key, const std::string& v) {
  return "<key>" + key + "</key><string>" + v + "</string>";
}

// The first 24 bytes of a PNG file: enough for the core to read the size.
std::string pngHeader(uint32_t w, uint32_t h) {
  // The explicit length is needed because the literal holds zero bytes that would otherwise end
  // the string. The 16 bytes are 8 of signature, 4 of chunk length and 4 of chunk name.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first, so a width of 32 becomes the bytes 00 00 00
  // 20.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  // Bit depth 8 and colour type 6, then zeros for compression, filter and interlace. No pixel data
  // follows, so the string serves for reading a size but not for decoding a picture.
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

// Collects log lines while alive.
class LogCapture {
 public:
  // The folder member is declared before the path member, so it already exists when the path is
  // built from it.
  LogCapture() : mPath(mDir.path() + "/log.txt") { setLogFile(mPath.c_str()); }
  // Runs before the members are destroyed, so logging leaves the file before its folder object
  // goes. It sets null instead of an earlier file, so captures must not be nested.
  ~LogCapture() { setLogFile(nullptr); }
  // Reads the file again on each call, so a later call also sees lines logged since the previous
  // one.
  std::string text() const { return readFile(mPath); }

 private:
  TempDir mDir;
  std::string mPath;
};

// One recorded draw call. The texture is a plain pointer that keeps nothing alive, so look at it
// only while the node that drew it still exists. The other fields are copies.
struct Quad {
  const Texture2D* texture;
  Rect rect;
  Size size;
  AffineTransform transform;
  Color4B color;
};

// Keeps quads in the order they are drawn, over as many ticks as pass until a test clears the
// list. A test that installs it must set the director's renderer back to null before the recorder
// goes out of scope.
struct RecordingRenderer : Renderer {
  std::vector<Quad> quads;
  void drawQuad(const Texture2D* t, const Rect& r, const Size& s, const AffineTransform& tr,
                const Color4B& c) override {
    quads.push_back({t, r, s, tr, c});
  }
};

// Gives each test its own folder and a running scene. The driver is a member, so it is constructed
// before SetUp uses the director.
class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = FileUtils::getInstance()->getSearchPaths();
    // Replaces the whole list, so a name resolves only to what the test itself has written.
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Spends one tick on the new scene, so the ticks counted in a test start after it is in place.
    driver.step();
  }
  void TearDown() override { FileUtils::getInstance()->setSearchPaths(saved); }

  // A system from `text` written as `name`, added to the running scene.
  ParticleSystem* add(const std::string& name, const std::string& text) {
    // The file must be written first, because create gets only the name and looks it up through
    // the search path.
    dir.write(name, text);
    ParticleSystem* p = ParticleSystem::create(name);
    scene->addChild(p);
    // The scene holds the node from here on, so callers use the pointer without releasing it.
    return p;
  }

  TempDir dir;
  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
  std::vector<std::string> saved;
};

}  // namespace

TEST(ParticleDescription, ReadsEveryKeyOfAGoodFileAndLogsUnknownOnes) {
  LogCapture log;
  ParticleDescription d;
  std::string error;
  ASSERT_TRUE(ParticleDescription::parse(
      readFile(std::string(BRINDO_TEST_DATA_DIR) + "/fixtures/pot_kira.plist"), "pot_kira.plist", &d, &error))
      << error;
  EXPECT_EQ(d.texture, "kira.png");
  EXPECT_EQ(d.maxParticles, 40);
  EXPECT_FLOAT_EQ(d.emissionRate, 80);
  EXPECT_FLOAT_EQ(d.duration, 0.5f);
  EXPECT_FLOAT_EQ(d.life, 0.8f);
  EXPECT_FLOAT_EQ(d.lifeVariance, 0.2f);
  EXPECT_FLOAT_EQ(d.startSize, 24);
  EXPECT_FLOAT_EQ(d.startSizeVariance, 8);
  EXPECT_FLOAT_EQ(d.endSize, 4);
  EXPECT_FLOAT_EQ(d.endSizeVariance, 0);  // not in the file
  EXPECT_FLOAT_EQ(d.startColor.g, 240);
  EXPECT_FLOAT_EQ(d.startColor.b, 120);
  EXPECT_FLOAT_EQ(d.startColorVariance.b, 40);
  EXPECT_FLOAT_EQ(d.endColor.a, 0);
  EXPECT_FLOAT_EQ(d.speed, 160);
  EXPECT_FLOAT_EQ(d.speedVariance, 40);
  EXPECT_FLOAT_EQ(d.angleVariance, 30);
  EXPECT_EQ(d.gravity, Vec2(0, -300));
  EXPECT_EQ(d.positionVariance, Vec2(20, 4));
  // A key the parser doesn't know is only logged: parse above still returned true and the known
  // keys were read.
  EXPECT_NE(log.text().find("pot_kira.plist: unknown key sparkle ignored"), std::string::npos) << log.text();
}

TEST(ParticleDescription, MissingKeysTakeTheirDefaults) {
  const ParticleDescription defaults;
  EXPECT_EQ(defaults.maxParticles, 100);
  EXPECT_FLOAT_EQ(defaults.emissionRate, 10);
  EXPECT_FLOAT_EQ(defaults.duration, -1);
  EXPECT_FLOAT_EQ(defaults.life, 1);
  EXPECT_FLOAT_EQ(defaults.startSize, 16);
  EXPECT_FLOAT_EQ(defaults.endColor.a, 0);
  EXPECT_FLOAT_EQ(defaults.startColor.a, 255);
  EXPECT_FLOAT_EQ(defaults.angle, 90);
  EXPECT_FLOAT_EQ(defaults.speed, 100);
  // Three ways of leaving keys out: a plist without a dict, an empty dict among line breaks, and a
  // dict with a single key. The checks in the loop avoid life, which the last text sets to 3.
  for (const std::string& text : std::vector<std::string>{
           "<plist/>", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict/>\n</plist>\n",
           plist(real("life", 3))}) {
    ParticleDescription d;
    d.maxParticles = 7;  // parse starts from the defaults, whatever `out` held
    std::string error;
    ASSERT_TRUE(ParticleDescription::parse(text, "d.plist", &d, &error)) << text << ": " << error;
    EXPECT_EQ(d.maxParticles, 100) << text;
    EXPECT_EQ(d.texture, "") << text;
    EXPECT_FLOAT_EQ(d.speed, 100) << text;
    EXPECT_EQ(d.gravity, Vec2(0, 0)) << text;
  }
  ParticleDescription d;
  std::string error;
  // The default duration of -1 is also accepted when written out, although it is negative. The
  // table of refused files has -2, so the limit isn't simply zero.
  ASSERT_TRUE(
      ParticleDescription::parse(plist(real("life", 3) + real("duration", -1)), "d.plist", &d, &error));
  EXPECT_FLOAT_EQ(d.life, 3);
}

TEST(ParticleDescription, MalformedFilesAreRefusedWithAReasonAndLeaveTheDefaults) {
  const std::string color3 = "<key>startColor</key><array><real>1</real><real>2</real><real>3</real></array>";
  // Each row pairs a text with a fragment of the message it must cause. Some neighbours differ in
  // a subtle way: 1e400 doesn't fit a double and counts as no number, while nan is read as a
  // number and then fails the range check. Likewise 2.5 for maxParticles isn't whole, while 1e9 is
  // whole but too large.
  struct Case {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "not XML"},
      {"not a description", "not XML"},
      {"<plist><dict><key>life</key><real>1</real></dict>", "not XML"},
      {"<dict/>", "expected a <plist> root"},
      {"<plist><array/></plist>", "holds one <dict>"},
      {"<plist><dict/><dict/></plist>", "holds one <dict>"},
      {plist("<real>1</real>"), "expected <key>"},
      {plist("<key>life</key>"), "key life: no value"},
      {plist("<key>life</key><key>speed</key><real>1</real>"), "key life: no value"},
      {plist(str("life", "long")), "key life: expected a number"},
      {plist("<key>life</key><real>1.5s</real>"), "key life: expected a number"},
      {plist("<key>life</key><real></real>"), "key life: expected a number"},
      {plist("<key>life</key><real>nan</real>"), "key life: out of range"},
      {plist("<key>speed</key><real>1e400</real>"), "key speed: expected a number"},
      {plist(real("life", -1)), "key life: out of range"},
      {plist(real("maxParticles", 2.5)), "key maxParticles: expected a whole number"},
      {plist(real("maxParticles", 1e9)), "key maxParticles: out of range"},
      {plist(real("duration", -2)), "key duration: out of range"},
      {plist("<key>texture</key><real>1</real>"), "key texture: expected a string"},
      {plist(color3), "key startColor: expected an array of 4 numbers"},
      {plist("<key>gravity</key><array><real>0</real><real>1</real><real>2</real></array>"),
       "key gravity: expected an array of 2 numbers"},
      {plist("<key>endColor</key><array><real>0</real><real>0</real><real>0</real><real>256</real></array>"),
       "key endColor: out of range"},
      {plist("<key>gravity</key><real>1</real>"), "key gravity: expected an array of 2 numbers"},
  };
  for (const Case& c : cases) {
    ParticleDescription d;
    std::string error;
    EXPECT_FALSE(ParticleDescription::parse(c.text, "bad.plist", &d, &error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file name passed to parse.
    EXPECT_EQ(error.rfind("bad.plist: ", 0), 0u) << c.text << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    // These are the default values, so a refused file must leave nothing of itself behind, not
    // even the -1 of the row with a negative life.
    EXPECT_FLOAT_EQ(d.life, 1) << c.text;
    EXPECT_EQ(d.maxParticles, 100) << c.text;
  }
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum) {
  // A life of 100 s outlasts the 10 s of this test, so no particle dies and the count shows
  // emission alone.
  ParticleSystem* p = add("yuge.plist", plist(real("emissionRate", 10) + real("life", 100)));
  EXPECT_TRUE(p->hasDescription());
  EXPECT_TRUE(p->isActive());
  driver.step(5);
  EXPECT_EQ(p->getParticleCount(), 0u);
  driver.step();
  EXPECT_EQ(p->getParticleCount(), 1u);  // 6 ticks of 1/60 s at 10 per second
  // Tick 60 is one second, which makes 10 particles at 10 per second.
  driver.step(54);
  EXPECT_EQ(p->getParticleCount(), 10u);
  // Tick 600 is ten seconds: 10 × 10 = 100, which is also the default maximum.
  driver.step(60 * 9);
  EXPECT_EQ(p->getParticleCount(), 100u);

  // At 1000 per second about 16 particles are due in a tick, so the maximum of 5 is reached at
  // once. The default life of 1 s is longer than the 30 ticks run here, so no place becomes free.
  ParticleSystem* full = add("kamifubuki.plist", plist(real("emissionRate", 1000) + real("maxParticles", 5)));
  driver.step(30);
  EXPECT_EQ(full->getParticleCount(), 5u);
  // Being full only holds emission back. It doesn't end the effect as a finished duration does.
  EXPECT_TRUE(full->isActive());
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifeAndAFiniteDurationStopsEmittingButTheNodeStays) {
  // One particle a tick for 15 ticks, each living 30 ticks.
  ParticleSystem* p =
      add("burst.plist", plist(real("emissionRate", 60) + real("duration", 0.25) + real("life", 0.5)));
  // 15 ticks of 1/60 s make up the whole duration of 0.25 s, so the effect stops on the tick of
  // its last particle.
  driver.step(15);
  EXPECT_EQ(p->getParticleCount(), 15u);
  EXPECT_FALSE(p->isActive());
  // Now at tick 30. The first particle was born on tick 1 and has aged only 29 ticks, so all 15
  // are still there.
  driver.step(15);
  EXPECT_EQ(p->getParticleCount(), 15u);
  driver.step();
  EXPECT_EQ(p->getParticleCount(), 14u);  // the first one has had its 30 ticks
  // They die one a tick, as they were born. The last one, from tick 15, goes on tick 45, which is
  // 15 + 15 + 1 + 14.
  driver.step(14);
  EXPECT_EQ(p->getParticleCount(), 0u);
  // Ten more seconds show that a finished effect neither starts again nor removes itself. Taking
  // the node out is left to its owner.
  driver.step(600);
  EXPECT_EQ(p->getParticleCount(), 0u);
  EXPECT_EQ(p->getParent(), scene);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ParticleSystemTest, MissingOrUnreadableDescriptionsGiveANodeThatEmitsNothing) {
  // Has to be alive before the nodes are created so that messages from loading their files land in
  // it.
  LogCapture log;
  // Made directly and not through add, which would have written the file.
  ParticleSystem* missing = ParticleSystem::create("none.plist");
  ASSERT_NE(missing, nullptr);
  scene->addChild(missing);
  ParticleSystem* broken = add("broken.plist", plist(str("life", "forever")));
  ASSERT_NE(broken, nullptr);
  // At the default rate, one second would give 10 particles if either node had fallen back to the
  // default values.
  driver.step(60);
  for (ParticleSystem* p : {missing, broken}) {
    EXPECT_FALSE(p->hasDescription()) << p->getFile();
    EXPECT_FALSE(p->isActive()) << p->getFile();
    EXPECT_EQ(p->getParticleCount(), 0u) << p->getFile();
    EXPECT_EQ(p->getParent(), scene);
  }
  std::string text = log.text();
  EXPECT_NE(text.find("particle description not found: none.plist"), std::string::npos) << text;
  EXPECT_NE(text.find("broken.plist: key life: expected a number"), std::string::npos) << text;
}

TEST_F(ParticleSystemTest, DrawsEachLiveParticleAsAQuadThroughTheRenderer) {
  RecordingRenderer recorder;
  Director::getInstance()->setRenderer(&recorder);
  dir.write("star.png", pngHeader(32, 16));
  // Start and end values are equal, so size and colour stay constant over the life and can be
  // compared exactly. With a maximum of 1 and 60 per second, the single particle is born on the
  // first tick and none follows.
  const std::string still =
      real("maxParticles", 1) + real("emissionRate", 60) + real("life", 100) + real("startSize", 20) +
      real("endSize", 20) + real("speed", 60) +
      "<key>startColor</key><array><real>255</real><real>128</real><real>0</real><real>255</real></array>"
      "<key>endColor</key><array><real>255</real><real>128</real><real>0</real><real>255</real></array>";
  ParticleSystem* p = add("pot_kira.plist", plist(str("texture", "star.png") + still));
  p->setPosition(100, 200);
  p->setOpacity(128);
  // Started after the first system is made, so it covers just the one whose picture is missing.
  LogCapture log;
  ParticleSystem* solid = add("solid.plist", plist(str("texture", "nothere.png") + still));
  EXPECT_NE(log.text().find("particle picture nothere.png not found"), std::string::npos) << log.text();

  driver.step();
  // One quad for each system, in the order in which they were added to the scene.
  ASSERT_EQ(recorder.quads.size(), 2u);
  const Quad& q = recorder.quads[0];
  ASSERT_NE(q.texture, nullptr);
  EXPECT_EQ(q.texture->getPixelsWide(), 32);
  EXPECT_EQ(q.rect.size, Size(32, 16));
  // The particle's size sets both sides, so the 32 by 16 picture is drawn as a square.
  EXPECT_EQ(q.size, Size(20, 20));
  // Centred on the emitter, which sits at (100, 200) in the scene.
  EXPECT_FLOAT_EQ(q.transform.tx, 90);
  // 200 - 20 / 2 = 190. The particle is drawn on its birth tick before its speed has moved it.
  EXPECT_FLOAT_EQ(q.transform.ty, 190);
  EXPECT_EQ(q.color, Color4B(255, 128, 0, 128));  // particle colour times the node's opacity
  EXPECT_EQ(recorder.quads[1].texture, nullptr);  // a missing picture draws solid squares
  EXPECT_EQ(recorder.quads[1].color, Color4B(255, 128, 0, 255));

  recorder.quads.clear();
  driver.step();
  ASSERT_EQ(recorder.quads.size(), 2u);
  // The default angle is 90, so the speed adds nothing sideways.
  EXPECT_FLOAT_EQ(recorder.quads[0].transform.tx, 90);
  // The tolerance absorbs rounding from the angle and the time step.
  EXPECT_NEAR(recorder.quads[0].transform.ty, 191, 1e-3);  // 60 points a second, straight up

  recorder.quads.clear();
  p->setVisible(false);
  solid->setVisible(false);
  driver.step();
  // Both particles are still alive at a life of 100 s, so the empty list comes from the hidden
  // nodes.
  EXPECT_TRUE(recorder.quads.empty());
  Director::getInstance()->setRenderer(nullptr);
}

TEST_F(ParticleSystemTest, AnEffectPlaysTheSameEveryTimeAndVariesWithinItsVariances) {
  RecordingRenderer recorder;
  Director::getInstance()->setRenderer(&recorder);
  // Speed is 0 and gravity keeps its default of 0, so a particle stays where it was born and its
  // place shows the position variance alone.
  dir.write("yuge.plist", plist(real("emissionRate", 30) + real("life", 100) + real("startSize", 20) +
                                real("startSizeVariance", 5) + real("endSize", 20) + real("speed", 0) +
                                "<key>positionVariance</key><array><real>50</real><real>10</real></array>"));
  // Runs a new system for 60 ticks, then records only the next one. The node is removed before
  // returning so that the second run draws alone. The quads are returned as a copy, so clearing
  // the recorder later doesn't touch the first result.
  auto play = [&]() {
    ParticleSystem* p = ParticleSystem::create("yuge.plist");
    scene->addChild(p);
    driver.step(60);
    recorder.quads.clear();
    driver.step();
    scene->removeChild(p);
    return recorder.quads;
  };
  std::vector<Quad> first = play();
  std::vector<Quad> second = play();
  Director::getInstance()->setRenderer(nullptr);
  // 61 ticks at 30 per second come to 30.5, so 30 whole particles exist.
  ASSERT_EQ(first.size(), 30u);
  ASSERT_EQ(second.size(), first.size());
  bool sizesDiffer = false;
  for (size_t i = 0; i < first.size(); ++i) {
    // Compared exactly: each new system must draw the same random values from the start and not
    // carry on where the previous one ended.
    EXPECT_EQ(first[i].size, second[i].size) << i;
    EXPECT_EQ(first[i].transform.tx, second[i].transform.tx) << i;
    EXPECT_EQ(first[i].transform.ty, second[i].transform.ty) << i;
    float s = first[i].size.width;
    // 20 - 5 and 20 + 5. Sizes drift towards the end size of 20 while a particle ages, which keeps
    // them within these bounds.
    EXPECT_GE(s, 15);
    EXPECT_LE(s, 25);
    // The transform gives the quad's corner, so half the size is added to get back to the centre.
    // The emitter sits at the origin, so this is the offset itself.
    float x = first[i].transform.tx + s / 2, y = first[i].transform.ty + s / 2;
    // The small extra allows for float rounding when the half size is taken off and added again.
    EXPECT_LE(std::abs(x), 50.001f) << i;
    EXPECT_LE(std::abs(y), 10.001f) << i;
    sizesDiffer = sizesDiffer || s != first[0].size.width;
  }
  // Without this, a variance that had no effect would pass, since a constant size of 20 lies
  // within the bounds.
  EXPECT_TRUE(sizesDiffer);
}
