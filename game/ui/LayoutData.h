#pragma once

#include <string>

// One button of a layout built in code: the image base name (the button shows base + "_off.png" and
// base + "_on.png"), its position and its tag.
struct LayoutData {
  std::string imageName;
  float x;
  float y;
  int tag;
};
