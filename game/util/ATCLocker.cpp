/*
 * Forwards each call to one shared implementation object, so copies of a locker work on the same
 * archive state. The try limit and self-destruction flag are written by open, so set them before
 * it; compression level and creation time are read when the encrypted header is written and can
 * change until then.
 */
#include "game/util/ATCLocker.h"

#include "game/util/ATCLocker_impl.h"

ATCLocker::ATCLocker() : mImpl(std::make_shared<ATCLocker_impl>()) {}

int ATCLocker::open(std::ostream& output, const char* password) {
  return mImpl->open(output, password);
}

int ATCLocker::addFileEntry(const ATCFileEntry& entry) {
  return mImpl->addFileEntry(entry);
}

int ATCLocker::writeEncryptedHeader(std::ostream& output) {
  return mImpl->writeEncryptedHeader(output);
}

int ATCLocker::writeFileData(std::ostream& output, std::istream& input, std::int64_t length) {
  return mImpl->writeFileData(output, input, length);
}

int ATCLocker::close() {
  return mImpl->close();
}

char ATCLocker::passwd_try_limit() const {
  return mImpl->passwd_try_limit;
}

// Stored unchecked; the reader replaces a limit outside 1 to 10 with 3.
void ATCLocker::set_passwd_try_limit(char limit) {
  mImpl->passwd_try_limit = limit;
}

bool ATCLocker::self_destruction() const {
  return mImpl->self_destruction;
}

void ATCLocker::set_self_destruction(bool on) {
  mImpl->self_destruction = on;
}

int ATCLocker::compression_level() const {
  return mImpl->compression_level;
}

void ATCLocker::set_compression_level(int level) {
  mImpl->compression_level = level;
}

time64 ATCLocker::create_time() const {
  return mImpl->create_time;
}

void ATCLocker::set_create_time(time64 t) {
  mImpl->create_time = t;
}
