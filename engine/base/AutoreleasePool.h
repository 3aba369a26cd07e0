#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one pending release per autorelease() call; the director clears it at the end of every tick.
class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases every queued object, including ones queued by destructors during the drain.
  void clear();
  bool contains(const Ref* object) const;
  size_t size() const { return mObjects.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> mObjects;
};

}  // namespace engine
