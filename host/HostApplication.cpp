#include "host/HostApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/platform/GLView.h"
#include "game/app/DesignSize.h"

using namespace engine;

// Used when no other object file defines the start hook (the game's own application wins).
__attribute__((weak)) void engine::nativeAppInit() {
  log("main", "no game application linked; starting the host's own");
  new HostApplication;
}

bool HostApplication::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  // A view the director already holds is kept, so one set up before launch stays in use. The next
  // line needs a view, so this has to come first.
  if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("My Game"));
  director->getOpenGLView()->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                                     ResolutionPolicy::SHOW_ALL);
  director->setAnimationInterval(1.0 / 60);

  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(252, 250, 246, 255)));
  Label* title = Label::createWithSystemFont("brindo2", "Arial", 60);
  title->setColor(Color3B(90, 60, 40));
  title->setPosition(320, 700);
  scene->addChild(title);
  Label* note = Label::createWithSystemFont(
      "ゲーム本体はまだ組み込まれていません\nthe game's application is not linked yet", "HiraKakuProN-W6", 24,
      Size::ZERO, TextHAlignment::CENTER);
  note->setColor(Color3B(120, 100, 90));
  note->setPosition(320, 560);
  scene->addChild(note);
  Label* touch = Label::createWithSystemFont("", "Arial", 28);
  touch->setColor(Color3B(200, 80, 60));
  touch->setPosition(320, 400);
  scene->addChild(touch);

  auto* listener = EventListenerTouchOneByOne::create();
  // The lambda keeps the label as a bare pointer. That relies on the label staying a child of the
  // scene the listener is attached to.
  listener->onTouchBegan = [touch](Touch* t, Event*) {
    const Vec2 p = t->getLocation();
    // The casts drop the fraction, so a touch at 319.8, 64.2 reads "touch 319, 64".
    touch->setString("touch " + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)));
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
  director->runWithScene(scene);
  return true;
}

void HostApplication::applicationDidEnterBackground() {
  Director::getInstance()->stopAnimation();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
}

void HostApplication::applicationWillEnterForeground() {
  Director::getInstance()->startAnimation();
  AudioEngine::getInstance()->resumeBackgroundMusic();
  AudioEngine::getInstance()->resumeAllEffects();
}
