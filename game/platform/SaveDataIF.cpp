/*
 * Routes each save-data call to the installed storage, or to the Java side while sStorage is null.
 */
#include "game/platform/SaveDataIF.h"

#include "game/platform/AppInterface.h"

namespace PlatformIF {

namespace {
SaveDataIF::Storage* sStorage = nullptr;
}

bool SaveDataIF::existSaveData() {
  return sStorage ? sStorage->exist() : android::AppInterface::existPlayData();
}

bool SaveDataIF::writeSaveData(const char* bytes, int length) {
  // Rejected before either backend sees it; a length of 0 with a non-null pointer still goes
  // through.
  if (!bytes || length < 0) return false;
  return sStorage ? sStorage->write(bytes, length) : android::AppInterface::writePlayData(bytes, length);
}

char* SaveDataIF::readSaveData() {
  return sStorage ? sStorage->read() : android::AppInterface::readPlayData();
}

void SaveDataIF::setStorageForTest(Storage* storage) {
  sStorage = storage;
}

}  // namespace PlatformIF
