/*
 * Runs the engine for tests without a window. Touches and keys are queued on the scheduler and
 * take effect when step() runs the director's main loop. The node-based calls build on that: a
 * path is resolved to a node, its state and position are checked, the touch is sent, and the
 * dispatcher is asked who claimed it. Faults come back as text, with an empty string for success.
 * Touches begun by pressNode are remembered by id, so that release() can lift them where they last
 * were.
 */
#include "engine/testing/SceneTestDriver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "engine/ads/NendModule.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/LookupAudit.h"
#include "engine/base/Scheduler.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/editor/GUIReader.h"
#include "engine/event/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/network/HttpClient.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "engine/webview/WebView.h"

namespace engine {

namespace {
// Captures by value, because the closure runs in a later step, when the caller's point may be
// gone.
void queueTouch(EventTouch::EventCode code, const Vec2& point, int id) {
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(
      [code, point, id] { Director::getInstance()->getEventDispatcher()->dispatchTouch(code, id, point); });
}

template <typename Match>
Node* findFirst(Node* node, const Match& match) {
  if (!node) return nullptr;
  for (Node* child : node->getChildren()) {
    if (match(child)) return child;
    if (Node* found = findFirst(child, match)) return found;
  }
  return nullptr;
}

// The node's name path, or its class when it has no name.
std::string describe(const Node* node) {
  std::string path = node->getNamePath();
  if (!path.empty() && !node->getName().empty()) return "\"" + path + "\"";
  int status = 0;
  // The demangler allocates its result with malloc, so it is freed here once type holds its own
  // copy.
  char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string type = status == 0 && demangled ? demangled : typeid(*node).name();
  free(demangled);
  return "an unnamed " + type + (path.empty() ? "" : " in \"" + path + "\"");
}

bool isSelfOrAncestor(const Node* candidate, const Node* node) {
  for (; node; node = node->getParent())
    if (node == candidate) return true;
  return false;
}

// Why the node cannot take a touch by its own state, or "".
std::string stateFault(const Node* node) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return n == node ? "is hidden" : "is inside hidden " + describe(n);
  }
  if (!node->isRunning()) return "is not in the running scene";
  if (auto* widget = dynamic_cast<const ui::Widget*>(node)) {
    if (!widget->isEnabled()) return "is disabled";
    if (!widget->isTouchEnabled()) return "does not take touches";
  }
  if (auto* item = dynamic_cast<const MenuItem*>(node)) {
    if (!item->isEnabled()) return "is disabled";
    auto* menu = dynamic_cast<const Menu*>(item->getParent());
    if (!menu) return "is a menu item outside a menu";
    if (!menu->isEnabled()) return "is in a disabled menu";
  }
  return "";
}

std::string pointText(const Vec2& p) {
  char text[64];
  snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
  return text;
}

std::string makeTemporaryDirectory() {
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  // Failure gives an empty string, and then the constructor sets no writable path and the
  // destructor deletes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "scene_test_XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}
}  // namespace

SceneTestDriver::SceneTestDriver(const Size& designSize, const Size& frameSize) {
  // Must come before the set-up below, since it resets the file utilities and purges the director.
  resetEngine();
  mWritableDir = makeTemporaryDirectory();
  if (!mWritableDir.empty()) FileUtils::getInstance()->setWritablePath(mWritableDir);
  GLView* view = GLView::create("test");
  view->setFrameSize(frameSize.width, frameSize.height);
  view->setDesignResolutionSize(designSize.width, designSize.height, ResolutionPolicy::SHOW_ALL);
  Director::getInstance()->setOpenGLView(view);
}

SceneTestDriver::~SceneTestDriver() {
  // Resets the engine before its writable directory is deleted. The error_code overload keeps a
  // failed deletion from throwing out of the destructor.
  resetEngine();
  std::error_code ignored;
  if (!mWritableDir.empty()) std::filesystem::remove_all(mWritableDir, ignored);
}

void SceneTestDriver::resetEngine() {
  GUIReader::destroyInstance();
  ActionManagerEx::destroyInstance();
  ArmatureDataManager::destroyInstance();
  Director::getInstance()->purge();
  WebView::destroyAll();
  AudioEngine::getInstance()->reset();
  HttpClient::getInstance()->reset();
  UserDefault::setFilePathForTest("");
  FileUtils::getInstance()->reset();
  NendModule::resetForTest();
  FontMetrics::setInstance(nullptr);
  LookupAudit::reset();
  // Entries a test needs in the manifest must be added after the driver is constructed.
  ImageManifest::getInstance()->clear();
}

void SceneTestDriver::step(int frames, float dt) {
  // A count of zero or less runs nothing; pressNode and dragNode rely on this for their waits.
  for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(dt);
}

void SceneTestDriver::touchDown(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::BEGAN, point, id);
}
void SceneTestDriver::touchMove(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::MOVED, point, id);
}
void SceneTestDriver::touchUp(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::ENDED, point, id);
}
void SceneTestDriver::touchCancel(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::CANCELLED, point, id);
}

// The step in between puts down and up in separate frames. This touch is not entered in mHeld, so
// release() does not know it.
void SceneTestDriver::tap(const Vec2& point, int id) {
  touchDown(point, id);
  step();
  touchUp(point, id);
  step();
}

void SceneTestDriver::keyRelease(EventKeyboard::KeyCode code) {
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(
      [code] { Director::getInstance()->getEventDispatcher()->dispatchKey(code, false); });
}

// Aims at the middle of the content: a 100 x 40 node is touched at its local (50, 20), converted
// to world space. *point is also written when the node turns out to be off screen, but *found is
// set on success alone.
std::string SceneTestDriver::aimAt(const std::string& path, Node* root, Vec2* point, Node** found) const {
  std::string fault;
  Node* node = resolvePath(path, root, &fault);
  if (!node) return fault;
  fault = stateFault(node);
  if (!fault.empty()) return "\"" + path + "\" " + fault;
  const Size& size = node->getContentSize();
  *point = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
  const Size win = Director::getInstance()->getWinSize();
  // Points exactly on the screen's edge count as on screen.
  if (point->x < 0 || point->y < 0 || point->x > win.width || point->y > win.height)
    return "\"" + path + "\" is off screen at " + pointText(*point);
  if (found) *found = node;
  return "";
}

std::string SceneTestDriver::pressNode(const std::string& path, int holdFrames, Node* root, int id) {
  Vec2 point;
  Node* target = nullptr;
  std::string fault = aimAt(path, root, &point, &target);
  if (!fault.empty()) return fault;
  target->retain();  // the touch may remove it
  touchDown(point, id);
  step();
  // Read after the step, because the queued touch is dispatched during it.
  std::vector<Node*> claimants = Director::getInstance()->getEventDispatcher()->getClaimingNodes(id);
  // A claim by an ancestor counts too, since a container can take touches for its children.
  const bool reached = std::any_of(claimants.begin(), claimants.end(),
                                   [&](const Node* claimant) { return isSelfOrAncestor(claimant, target); });
  if (!reached) {
    fault = "\"" + path + "\" at " + pointText(point) +
            (claimants.empty() ? " took no touch: nothing claimed it"
                               : " is covered by " + describe(claimants.front()));
    // Ends the failed touch and delivers the cancel at once, so it does not linger into the next
    // call.
    touchCancel(point, id);
    step();
  }
  target->release();
  if (!fault.empty()) return fault;
  // Recorded after the claim is confirmed, so release() does nothing after a failed press.
  mHeld[id] = point;
  step(holdFrames);
  return "";
}

void SceneTestDriver::release(int id) {
  auto held = mHeld.find(id);
  if (held == mHeld.end()) return;
  touchUp(held->second, id);
  mHeld.erase(held);
  step();
}

std::string SceneTestDriver::tapNode(const std::string& path, Node* root) {
  std::string fault = pressNode(path, 0, root);
  if (fault.empty()) release();
  return fault;
}

std::string SceneTestDriver::dragNode(const std::string& path, const std::vector<Vec2>& offsets,
                                      int framesBetween, Node* root) {
  std::string fault = pressNode(path, 0, root);
  if (!fault.empty()) return fault;
  // Copied because mHeld[0] changes below, while offsets count from the first point. From (100,
  // 50), offsets (10, 0) and (20, 0) move to x 110 and then 120, not 130.
  const Vec2 start = mHeld[0];
  for (const Vec2& offset : offsets) {
    // The step that delivers the move counts as one of the frames. With framesBetween 3, two idle
    // steps and that one put each move three steps after the previous phase.
    step(framesBetween - 1);
    mHeld[0] = Vec2(start.x + offset.x, start.y + offset.y);
    touchMove(mHeld[0]);
    step();
  }
  // Waits the same way before the up, whose delivering step is inside release().
  step(framesBetween - 1);
  release();
  return "";
}

// A missing node needs no check of its own, as dynamic_cast of null gives null and the chain falls
// through to nullopt.
std::optional<std::string> SceneTestDriver::textOf(const std::string& path, Node* root) const {
  Node* node = findByPath(path, root);
  // Swaps the menu item for its inner label, which the next test then handles.
  if (auto* item = dynamic_cast<MenuItemLabel*>(node)) node = item->getLabel();
  if (auto* label = dynamic_cast<Label*>(node)) return label->getString();
  if (auto* text = dynamic_cast<ui::Text*>(node)) return text->getString();
  if (auto* bmfont = dynamic_cast<ui::TextBMFont*>(node)) return bmfont->getString();
  if (auto* rich = dynamic_cast<ui::RichText*>(node)) {
    std::string joined;
    for (const ui::RichElementText* element : rich->getElements()) joined += element->getText();
    return joined;
  }
  return std::nullopt;
}

Scene* SceneTestDriver::runningScene() const {
  return Director::getInstance()->getRunningScene();
}

Node* SceneTestDriver::findByName(const std::string& name, Node* root) const {
  return findFirst(root ? root : runningScene(), [&](Node* n) { return n->getName() == name; });
}

Node* SceneTestDriver::findByTag(int tag, Node* root) const {
  return findFirst(root ? root : runningScene(), [&](Node* n) { return n->getTag() == tag; });
}

Node* SceneTestDriver::findByPath(const std::string& path, Node* root) const {
  return resolvePath(path, root, nullptr);
}

// Resolves one segment at a time: "a/b" finds "a" below the root, then "b" below that match. It
// doesn't backtrack, so a second "a" that does hold "b" isn't tried. An empty segment fails, as in
// "", "a//b" or "a/".
Node* SceneTestDriver::resolvePath(const std::string& path, Node* root, std::string* fault) const {
  Node* node = root ? root : runningScene();
  if (!node) {
    if (fault) *fault = "\"" + path + "\": no running scene";
    return nullptr;
  }
  for (size_t start = 0; start <= path.size();) {
    size_t end = std::min(path.find('/', start), path.size());
    std::string segment = path.substr(start, end - start);
    node = segment.empty() ? nullptr : findByName(segment, node);
    if (!node) {
      if (fault)
        *fault = "\"" + path + "\": no node named \"" + segment + "\"" +
                 (start == 0 ? std::string() : " below \"" + path.substr(0, start - 1) + "\"");
      return nullptr;
    }
    // Steps past the slash. After the last segment this is size + 1, which ends the loop.
    start = end + 1;
  }
  return node;
}

const std::vector<Director::SceneChange>& SceneTestDriver::sceneChanges() const {
  return Director::getInstance()->getSceneChanges();
}

bool SceneTestDriver::ended() const {
  return Director::getInstance()->isEnded();
}

}  // namespace engine
