/*
 * Creates the director on first use and keeps it until exit.
 */
#include "engine/base/Director.h"

namespace engine {

Director* Director::getInstance() {
  static Director* sInstance = new Director();
  return sInstance;
}

}  // namespace engine
