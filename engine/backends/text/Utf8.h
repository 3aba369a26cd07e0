#pragma once

#include <string>

namespace engine {

// UTF-8 to code points; malformed or overlong sequences become U+FFFD, one per bad byte.
class Utf8 {
 public:
  static std::u32string decode(const std::string& text);
};

}  // namespace engine
