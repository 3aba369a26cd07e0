/*
 * Builds an egg around the picture of its kind and plays its catch sounds. Drift, fall speed and
 * spin are only stored here; the scene reads them each frame and does the moving.
 */
#include "game/minigames/miniGameYokeijoEgg.h"

#include "engine/base/Create.h"
#include "game/ui/AudioManager.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

namespace {
constexpr const char* kEggImage = "egg_nama_%02d.png";
constexpr int kVoices[] = {1, 3, 5, 8, 9, 10, 12, 13};
constexpr SeType kSeCatch = static_cast<SeType>(30);
}  // namespace

miniGameYokeijoEgg* miniGameYokeijoEgg::create(EItemTamago kind) {
  return engine::createWith(new miniGameYokeijoEgg(),
                            [kind](miniGameYokeijoEgg* egg) { return egg->initWithKind(kind); });
}

bool miniGameYokeijoEgg::initWithKind(EItemTamago kind) {
  if (kind < EItem_Tamago_00 || kind >= EItem_Tamago_Max || !Sprite::init()) return false;
  mKind = kind;
  mEgg = engine::Sprite::create(swutil::Util::getInstance()->sprintfString(kEggImage, kind));
  if (!mEgg) return false;
  mEgg->setPosition(engine::Vec2::ZERO);
  addChild(mEgg);
  return true;
}

// Asks the child, because this sprite has no picture of its own to take a size from.
engine::Size miniGameYokeijoEgg::getEggSize() const {
  return mEgg->getContentSize();
}

void miniGameYokeijoEgg::setSE() {
  AudioManager* audio = AudioManager::getInstance();
  // The low four bits give 0 to 15 and the table has eight entries, so about half the catches
  // speak: 3 plays voice 8, 11 plays none.
  const std::uint32_t r = Random::arc4random() & 15;
  if (r < std::size(kVoices)) audio->playVoice(static_cast<VoiceType>(kVoices[r]));
  audio->playSe(kSeCatch);
}
