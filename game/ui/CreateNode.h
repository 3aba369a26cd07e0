#pragma once

// The second phase of the engine's two-phase creation: runs `init` on a freshly made node and hands it back
// autoreleased, or deletes it and gives null when `init` answers false. Called from a class's static create,
// where its constructor and init functions are reachable:
//   return createNode(new GaugeBase(), [&](GaugeBase* g) { return g->initWithTimes(start, measure); });
template <typename T, typename Init>
T* createNode(T* node, Init init) {
  if (!init(node)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}
