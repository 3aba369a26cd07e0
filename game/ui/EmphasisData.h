#pragma once

#include <string>

// One emphasis row: a red block above a black block, each with "\n" line breaks. Callers copy the
// template rows and put an item's name into the red text.
struct EmphasisData {
  // 0: one yes button; 1: yes and no; any other value: no buttons.
  int type;
  std::string red;
  std::string black;
};
