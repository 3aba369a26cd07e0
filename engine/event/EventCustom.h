#pragma once

#include <string>

#include "engine/event/Event.h"

namespace engine {

// An event by name with an optional pointer the sender keeps owning.
class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& name, void* userData = nullptr)
      : Event(Type::CUSTOM), mName(name), mUserData(userData) {}
  const std::string& getEventName() const { return mName; }
  void* getUserData() const { return mUserData; }
  void setUserData(void* data) { mUserData = data; }

 private:
  std::string mName;
  void* mUserData;
};

}  // namespace engine
