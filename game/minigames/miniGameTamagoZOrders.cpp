/*
 * Looks up a layout's children by the names in a table and gives each one found its row's z-order.
 */
#include "game/minigames/miniGameTamagoZOrders.h"

#include "engine/node/Node.h"

void miniGameTamagoZOrders::apply(engine::Node* layout, const EminiGameTamagoZOrder* rows, size_t count) {
  if (!layout) return;
  for (size_t i = 0; i < count; ++i) {
    if (engine::Node* node = layout->getChildByName(rows[i].name)) node->setLocalZOrder(rows[i].z);
  }
}
