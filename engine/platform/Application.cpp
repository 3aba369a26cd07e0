/*
 * Registers the application object as the current instance, turns its launch result into an exit
 * code and reads the language from the environment.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
Application* sInstance = nullptr;
}  // namespace

Application* Application::getInstance() {
  return sInstance;
}

Application::Application() {
  sInstance = this;
}

Application::~Application() {
  // Destroying an older instance must not unregister a newer one.
  if (sInstance == this) sInstance = nullptr;
}

int Application::run() {
  return applicationDidFinishLaunching() ? 0 : 1;
}

LanguageType Application::getCurrentLanguage() {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The first variable that is set and not empty decides: LC_ALL=fr_FR gives OTHER even when LANG
  // is ja_JP.
  for (const char* name : names) {
    const char* value = getenv(name);
    if (!value || !*value) continue;
    if (strncmp(value, "ja", 2) == 0) return LanguageType::JAPANESE;
    if (strncmp(value, "en", 2) == 0 || strcmp(value, "C") == 0 || strncmp(value, "C.", 2) == 0 ||
        strcmp(value, "POSIX") == 0)
      return LanguageType::ENGLISH;
    return LanguageType::OTHER;
  }
  return LanguageType::ENGLISH;
}

}  // namespace engine
