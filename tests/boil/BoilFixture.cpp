/*
 * Runs boiling eggs outside the full screen, in an empty scene, with sound, saves, time and chance
 * under the test's control. SetUp installs the test hooks before the scene starts, and TearDown
 * takes them off again. A test first puts a record in the save with addRecord, then lays an egg
 * over it with addEgg, so both read the same data.
 */
#include "tests/boil/BoilFixture.h"
#include "tests/ui/PlayedEffects.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SoundTable.h"
#include "game/util/Random.h"

void BoilFixture::SetUp() {
  ScreenTest::SetUp();
  engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.xml");
  DebugSaveData::resetForTest();
  // The storage is in place before SaveData is reset, so the next getInstance() starts from
  // memory.
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  AudioManager::resetForTest();
  // Sound files need only exist for their plays to be heard.
  for (const auto& row : SoundTable::se()) dir.write("sound/" + row.getPath(), "");
  engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "sound"});
  // The hook captures this fixture, so TearDown has to clear it before the object goes away.
  Random::setLrand48ForTest([this] { return nextDraw(); });
  SaveData::getInstance()->getBoilPot()->setPower(static_cast<ESaveDataPower>(5));  // ten eggs
  clock = std::make_unique<GameClock>(driver(), kStart);
  scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  step();
}

void BoilFixture::TearDown() {
  clock.reset();
  Random::setLrand48ForTest(nullptr);
  AudioManager::resetForTest();
  SaveData::resetForTest();
  DebugSaveData::resetForTest();
  engine::UserDefault::destroyInstance();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
  ScreenTest::TearDown();
}

long BoilFixture::nextDraw() {
  float r = mDraw;
  if (!mDraws.empty()) {
    r = mDraws.front();
    mDraws.pop_front();
  }
  // Scales a draw to the range of lrand48, 0 up to 2^31: 0.5 becomes 1073741824.
  return static_cast<long>(static_cast<double>(r) * 2147483648.0);
}

SaveDataBoilEgg* BoilFixture::addRecord(EItemTamago kind, time64 elapsed, time64 sinceUpdate) {
  SaveDataBoilEgg* record = SaveData::getInstance()->addBoilEgg();
  if (!record) {
    // ADD_FAILURE marks the test failed but does not stop it; addEgg passes the null on.
    ADD_FAILURE() << "the pot is full";
    return nullptr;
  }
  record->setKind(kind);
  record->setStatus(EEggState_Nama);
  record->setInTime(clock->now() - elapsed);
  record->setNewTime(clock->now() - sinceUpdate);
  return record;
}

BoilEgg* BoilFixture::addEgg(SaveDataBoilEgg* record, float delay) {
  BoilEgg* egg = record ? BoilEgg::create(record, delay) : nullptr;
  if (egg) scene->addChild(egg);
  return egg;
}

void BoilFixture::removeEgg(BoilEgg* egg) {
  SaveData::getInstance()->delBoilEgg(egg->getEggData());
  egg->removeFromParent();
}

int BoilFixture::effectPlays(int row) const {
  auto* device = static_cast<engine::RecordingAudioDevice*>(engine::AudioEngine::getInstance()->getDevice());
  // The leading :: picks the free function; without it the name would find this member.
  return ::effectPlays(device->calls(), row);
}

void BoilFixture::holdPot(EItemPot pot, const std::vector<int>& except) {
  const int start = ParameterPotData::getStartMubboIndex(pot);
  const auto& held = SaveData::getInstance()->getMubbo();
  for (int i = 0; i < ParameterPotData::getPotMubboMaxNum(pot); ++i) {
    bool skip = false;
    // `except` holds indexes into the whole character list, not offsets within the pot.
    for (int e : except) skip = skip || e == start + i;
    if (!skip) held[static_cast<size_t>(start + i)]->setHoldrNum(1);
  }
}
