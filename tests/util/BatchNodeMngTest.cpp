/*
 * Checks how BatchNodeMng hands out one sprite batch node per image and attaches it to the layer
 * given to reset(). No node can be created until reset() has supplied a layer, and a later reset()
 * starts an empty cache. The test follows the layer's reference and child counts to show what the
 * manager holds.
 */
#include <gtest/gtest.h>

#include "engine/node/Layer.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/util/BatchNodeMng.h"
#include "tests/support/TempDir.h"

using swutil::BatchNodeMng;

TEST(BatchNodeMng, OneNodePerImageOnTheLayer) {
  engine::SceneTestDriver driver(kDesignSize);
  TempDir dir;
  dir.write("wave_00.png", "not really a png");
  dir.write("other.png", "x");
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const auto saved = files->getSearchPaths();
  files->setSearchPaths({dir.path()});

  BatchNodeMng* m = BatchNodeMng::getInstance();
  EXPECT_EQ(m->createSpriteBatchNode("wave_00.png"), nullptr) << "no layer yet";

  engine::Layer* layer = engine::Layer::create();
  // The test's own reference keeps the layer alive until release() at the end, so its count can
  // still be read after the manager has let go.
  layer->retain();
  const unsigned refs = layer->getReferenceCount();
  m->reset(layer, 7);
  EXPECT_EQ(layer->getReferenceCount(), refs + 1);
  EXPECT_EQ(m->createSpriteBatchNode("missing.png"), nullptr);
  engine::SpriteBatchNode* a = m->createSpriteBatchNode("wave_00.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getParent(), layer);
  EXPECT_EQ(a->getLocalZOrder(), 7);
  EXPECT_EQ(m->createSpriteBatchNode("wave_00.png"), a);
  EXPECT_NE(m->createSpriteBatchNode("other.png"), a);
  // The missing image and the repeated request added no child.
  EXPECT_EQ(layer->getChildrenCount(), 2u);

  // After a reset the old nodes are forgotten (they stay on their layer).
  m->reset(layer, 1);
  engine::SpriteBatchNode* b = m->createSpriteBatchNode("wave_00.png");
  EXPECT_NE(b, a);
  EXPECT_EQ(b->getLocalZOrder(), 1);
  EXPECT_EQ(layer->getChildrenCount(), 3u);

  m->reset(nullptr, 0);
  // Resetting to null gives back the manager's one reference, even after two resets with the same
  // layer.
  EXPECT_EQ(layer->getReferenceCount(), refs);
  EXPECT_EQ(m->createSpriteBatchNode("wave_00.png"), nullptr);
  BatchNodeMng::deleteInstance();
  layer->release();
  files->setSearchPaths(saved);
}
