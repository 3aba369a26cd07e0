/*
 * Completes a GET inside the call itself, so the completion runs before the caller has the
 * transfer's id.
 */
#include "engine/network/OfflineHttpTransport.h"

namespace engine {

uint64_t OfflineHttpTransport::get(const std::string&, Completion done) {
  HttpResult result;
  result.error = "offline";
  done(std::move(result));
  return mNextId++;
}

void OfflineHttpTransport::cancel(uint64_t) {}

}  // namespace engine
