/*
 * Passes the reader's calls on to one shared implementation object, so copies of an unlocker share
 * the open archive and its position in the data. The entry list and the header values are filled
 * in by open and are meaningful only after it succeeds with a password.
 */
#include "game/util/ATCUnlocker.h"

#include "game/util/ATCUnlocker_impl.h"

ATCUnlocker::ATCUnlocker() : mImpl(std::make_shared<ATCUnlocker_impl>()) {}

int ATCUnlocker::open(std::istream& input, const char* password) {
  return mImpl->open(input, password);
}

size_t ATCUnlocker::getEntryLength() const {
  return mImpl->entries().size();
}

int ATCUnlocker::getEntry(ATCFileEntry* entry, size_t index) const {
  // The unsigned index needs only an upper check; with no entries every index is refused.
  if (entry == nullptr || index >= mImpl->entries().size()) return ATCFormat::kNoEntry;
  *entry = mImpl->entries()[index];
  return ATCFormat::kOk;
}

int ATCUnlocker::extractFileData(std::ostream& output, std::istream& input, std::int64_t length) {
  return mImpl->extractFileData(output, input, length);
}

int ATCUnlocker::close() {
  return mImpl->close();
}

int ATCUnlocker::data_version() const {
  return mImpl->data_version;
}

int ATCUnlocker::data_sub_version() const {
  return mImpl->data_sub_version;
}

int ATCUnlocker::algorism_type() const {
  return mImpl->algorism_type;
}

char ATCUnlocker::passwd_try_limit() const {
  return mImpl->passwd_try_limit;
}

bool ATCUnlocker::self_destruction() const {
  return mImpl->self_destruction;
}

const std::string& ATCUnlocker::blowfishKeySuffix() {
  return ATCUnlocker_impl::blowfishKeySuffix();
}

// The suffix is one setting for all unlockers and is read during open, so change it before opening
// an older archive.
void ATCUnlocker::setBlowfishKeySuffix(const std::string& suffix) {
  ATCUnlocker_impl::blowfishKeySuffix() = suffix;
}
