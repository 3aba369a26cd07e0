/*
 * Covers the audio front end and its SDL mixer device separately. The engine tests swap in a
 * device that writes down its calls as text, so they can compare resolved paths, ids and volumes
 * without making sound. The device tests run SDL's dummy driver with a generated tone and ask the
 * device what is playing. The engine is a singleton, so the fixture installs a fresh device before
 * each test and removes it afterwards.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backends/audio/SdlMixerAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioEngine;
using engine::RecordingAudioDevice;

// A short mono 16-bit WAV of a square wave.
std::string squareWav(int samples) {
  std::string pcm;
  for (int i = 0; i < samples; ++i) {
    // The sign flips every 50 samples, so one full wave takes 100 samples, about 220 Hz at a rate
    // of 22050.
    int16_t v = (i / 50) % 2 ? 8000 : -8000;
    pcm.append(reinterpret_cast<const char*>(&v), 2);
  }
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus the samples. The byte rate is 22050 samples of 2 bytes, or
  // 44100.
  return "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
         u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One byte is enough, because these tests look at names and paths and decode nothing.
    tmp.write("se/se_01.ogg", "x");
    tmp.write("bgm_01.ogg", "x");
    engine::FileUtils::getInstance()->setSearchPaths({tmp.path(), tmp.path() + "se"});
    auto device = std::make_unique<RecordingAudioDevice>();
    // The engine owns the device after the move, so this pointer is good only while that device
    // stays installed.
    recorder = device.get();
    AudioEngine::getInstance()->setDevice(std::move(device));
    // Installing a device sends it the current volumes; they are cleared so that a test sees only
    // its own calls.
    recorder->clear();
  }
  void TearDown() override {
    AudioEngine::getInstance()->setDevice(nullptr);
    engine::FileUtils::getInstance()->setSearchPaths({});
  }
  TempDir tmp;
  RecordingAudioDevice* recorder = nullptr;
};

TEST_F(AudioEngineTest, ResolvesNamesAndHandsOutDistinctIds) {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playBackgroundMusic("bgm_01.ogg", true);
  unsigned a = audio->playEffect("se_01.ogg", false, 1.0f, 0.0f, 1.0f);
  unsigned b = audio->playEffect("se_01.ogg", true);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  audio->pauseEffect(b);
  audio->resumeEffect(b);
  audio->stopEffect(b);
  audio->stopEffect(0);  // no-op
  audio->stopBackgroundMusic(false);
  audio->setEffectsVolume(0.75f);

  const std::string se = tmp.path() + "se/se_01.ogg";
  // The whole list is compared, so a call passed on for id 0 would show up as an extra entry. The
  // second effect was started with two arguments and shows the defaults for pitch, pan and gain.
  const std::vector<std::string> expected = {
      "playMusic " + tmp.path() + "bgm_01.ogg loop=1",
      "playEffect " + std::to_string(a) + " " + se + " loop=0 pitch=1.00 pan=0.00 gain=1.00",
      "playEffect " + std::to_string(b) + " " + se + " loop=1 pitch=1.00 pan=0.00 gain=1.00",
      "pauseEffect " + std::to_string(b),
      "resumeEffect " + std::to_string(b),
      "stopEffect " + std::to_string(b),
      "stopMusic release=0",
      "setEffectsVolume 0.75",
  };
  EXPECT_EQ(recorder->calls(), expected);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.75f);
}

TEST_F(AudioEngineTest, MissingFilePlaysNothingAndIsLoggedOnce) {
  const std::string logPath = tmp.path() + "log.txt";
  engine::setLogFile(logPath.c_str());
  AudioEngine* audio = AudioEngine::getInstance();
  EXPECT_EQ(audio->playEffect("vo_99.ogg"), 0u);
  EXPECT_EQ(audio->playEffect("vo_99.ogg"), 0u);
  audio->playBackgroundMusic("bgm_99.ogg", true);
  audio->preloadEffect("vo_99.ogg");
  engine::setLogFile(nullptr);

  EXPECT_TRUE(recorder->calls().empty());
  std::ifstream in(logPath);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  // The first and last positions agree only if the name occurs no more than once, although two
  // plays and a preload asked for it.
  EXPECT_EQ(log.find("vo_99.ogg"), log.rfind("vo_99.ogg")) << log;
  EXPECT_NE(log.find("bgm_99.ogg"), std::string::npos) << log;
}

TEST_F(AudioEngineTest, NewDeviceGetsTheCurrentVolumes) {
  AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
  AudioEngine::getInstance()->setEffectsVolume(0.75f);
  auto device = std::make_unique<RecordingAudioDevice>();
  RecordingAudioDevice* fresh = device.get();
  AudioEngine::getInstance()->setDevice(std::move(device));
  EXPECT_EQ(fresh->calls(), (std::vector<std::string>{"setMusicVolume 1.00", "setEffectsVolume 0.75"}));
}

TEST(SdlMixerAudioDevice, PlaysPausesAndStopsOnTheDummyDriver) {
  // SDL picks its driver when audio is opened, so this must come before the device is constructed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir tmp;
  // 44100 samples last two seconds; the effect and the music both loop, so neither can run out
  // between the checks.
  const std::string wav = tmp.write("tone.wav", squareWav(22050 * 2));
  engine::SdlMixerAudioDevice device;
  ASSERT_TRUE(device.isOpen());

  device.playEffect(7, wav, true, 1.0f, -0.5f, 0.8f);
  EXPECT_TRUE(device.isEffectPlaying(7));
  EXPECT_FALSE(device.isEffectPlaying(8));
  device.pauseEffect(7);
  EXPECT_FALSE(device.isEffectPlaying(7));
  device.resumeEffect(7);
  EXPECT_TRUE(device.isEffectPlaying(7));
  device.stopEffect(7);
  EXPECT_FALSE(device.isEffectPlaying(7));

  device.playMusic(wav, true);
  EXPECT_TRUE(device.isMusicPlaying());
  device.pauseMusic();
  EXPECT_FALSE(device.isMusicPlaying());
  device.resumeMusic();
  EXPECT_TRUE(device.isMusicPlaying());
  device.stopMusic(false);
  EXPECT_FALSE(device.isMusicPlaying());

  // The file was never written, so loading fails and id 9 must stay idle.
  device.playEffect(9, tmp.path() + "broken.wav", false, 1.0f, 0.0f, 1.0f);  // undecodable: silent
  EXPECT_FALSE(device.isEffectPlaying(9));
}

TEST(SdlMixerAudioDevice, CentredEffectsPlayAtFullLevelOnBothSides) {
  struct Case {
    float pan;
    int left, right;
  };
  // Only the side the sound moves away from is lowered. At pan -0.5 the right side gets 255 * 0.5
  // = 127.5, rounded to 128, while the left stays at 255.
  const Case cases[] = {
      {0.0f, 255, 255}, {-1.0f, 255, 0}, {1.0f, 0, 255}, {-0.5f, 255, 128}, {0.5f, 128, 255}};
  for (const Case& c : cases) {
    // -1 is no valid level, so an output left unwritten would fail the comparison.
    int left = -1, right = -1;
    engine::SdlMixerAudioDevice::panLevels(c.pan, &left, &right);
    EXPECT_EQ(left, c.left) << c.pan;
    EXPECT_EQ(right, c.right) << c.pan;
  }
}

}  // namespace
