#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Node.h"
#include "engine/testing/SceneTestDriver.h"

// The base of screen tests: a fresh engine (SceneTestDriver), the real font metrics and image decoders from
// the backends (so sizes and positions are the ones players see) with the null renderer for speed, the
// image sizes of the resource tree, and a lookup audit: a name a screen asks for that the layouts,
// timelines, armatures or images do not have fails the test at tear-down, with the list.
// Touch helpers add a test failure that says why a touch could not reach its node, and return false.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::SceneTestDriver& driver() { return *mDriver; }
  void step(int frames = 1) { mDriver->step(frames); }

  bool tap(const std::string& path, engine::Node* root = nullptr);
  bool press(const std::string& path, int holdFrames = 0, engine::Node* root = nullptr);
  void release() { mDriver->release(); }
  bool drag(const std::string& path, const std::vector<engine::Vec2>& offsets, int framesBetween = 1,
            engine::Node* root = nullptr);
  // The text of a label of any kind; a test failure and "" when the node is missing or no label.
  std::string textOf(const std::string& path, engine::Node* root = nullptr);
  // Writes the running scene to the gallery as <name>.png; false (and a test failure) when it cannot.
  bool screenshot(const std::string& name);
  // Adds a test failure listing the lookups that found nothing so far, and forgets them. Tear-down calls it.
  void expectNoMissedLookups();
  // The running scene's root layer when it is a T; null without a scene, without a layer or on another
  // screen.
  template <class T>
  static T* runningLayer() {
    return dynamic_cast<T*>(runningRoot());
  }
  static engine::Node* runningRoot();

 private:
  // Loads the resource tree's image sizes, so that pictures the tree does not ship still have their size.
  static void loadImageManifest();
  // Forgets the sizes loadImageManifest loaded.
  static void unloadImageManifest();

  std::unique_ptr<engine::SceneTestDriver> mDriver;
};
