#include "engine/node/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  ParticleSystem* p = new ParticleSystem();
  p->init();
  p->mFile = plistFile;
  p->mHasDescription = FileUtils::getInstance()->isFileExist(plistFile);
  if (!p->mHasDescription) log("ParticleSystem", "particle description not found: %s", plistFile.c_str());
  p->autorelease();
  return p;
}

}  // namespace engine
