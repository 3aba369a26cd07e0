#pragma once

namespace engine {

enum class LanguageType { ENGLISH, JAPANESE, OTHER };

// The application object's base: the one object the native start hook creates. The host calls run() once,
// then the lifecycle callbacks as the window goes to the background and comes back.
class Application {
 public:
  // The one instance, or null before it is created.
  static Application* getInstance();
  virtual ~Application();

  // Prepares everything and runs the first scene; false stops the start-up.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Calls applicationDidFinishLaunching; returns 0 when it succeeded, 1 otherwise.
  int run();

  // Japanese when the environment's language (LC_ALL, LC_MESSAGES, LANG) starts with "ja".
  static LanguageType getCurrentLanguage();

 protected:
  Application();
};

// The native start hook. The game defines it: it logs its start line and creates its Application
// subclass. The host (or a test) calls it once before Application::getInstance()->run().
void nativeAppInit();

}  // namespace engine
