#pragma once

#include <string>
#include <vector>

namespace engine {

// Records lookups that found nothing (a child name below a loaded layout, a timeline, an armature
// movement, an image), so that screen tests can fail on names the resources do not have. Off by default:
// while off, record() returns at once and nothing is kept. Engine thread only.
class LookupAudit {
 public:
  enum class Kind { CHILD, TIMELINE, MOVEMENT, IMAGE };

  struct Miss {
    Kind kind;
    std::string name;   // what was asked for
    std::string where;  // where it was looked for: a node path, a layout file, an armature
  };

  static void enable(bool on);
  static bool isEnabled() { return sEnabled; }
  // Notes one miss while enabled.
  static void record(Kind kind, const std::string& name, const std::string& where);
  // The misses noted since the last take, oldest first, and forgets them.
  static std::vector<Miss> take();
  // Turns recording off and forgets every miss.
  static void reset();

  // One line per miss, e.g. `child "btn_on" in root/btn_shop`.
  static std::string describe(const std::vector<Miss>& misses);

 private:
  static bool sEnabled;
};

}  // namespace engine
