#pragma once

#include <cstddef>

namespace engine {
class Node;
}

// A widget of a layout, by name, and the z-order the screen gives it.
struct EminiGameTamagoZOrder {
  const char* name;
  int z;
};

// Gives the memory game's layouts the z-orders their screens draw them in.
class miniGameTamagoZOrders {
 public:
  // Sets each named direct child of layout to its z-order; names the layout lacks are skipped.
  static void apply(engine::Node* layout, const EminiGameTamagoZOrder* rows, size_t count);
  template <size_t N>
  static void apply(engine::Node* layout, const EminiGameTamagoZOrder (&rows)[N]) {
    apply(layout, rows, N);
  }
};
