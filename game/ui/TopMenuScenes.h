#pragma once

#include <functional>

namespace engine {
class Scene;
}

// The menu bar's five buttons.
enum ETopMenuLayerStatus : int {
  ETopMenuLayerStatus_Yokeijo,
  ETopMenuLayerStatus_Shop,
  ETopMenuLayerStatus_Boil,
  ETopMenuLayerStatus_Pot,
  ETopMenuLayerStatus_Etc,
  ETopMenuLayerStatus_Max
};

// The scenes the menu bar's buttons open, registered by the screens' own folders so that the bar needs
// none of their headers. A button without a registered scene does nothing.
class TopMenuScenes {
 public:
  using Factory = std::function<engine::Scene*()>;

  // Registers (or with an empty factory, removes) the scene of a button; a status out of range is ignored.
  static void set(ETopMenuLayerStatus status, const Factory& factory);
  static bool has(ETopMenuLayerStatus status);
  // A new scene for the button; null, with a log line, when none is registered or the factory fails.
  static engine::Scene* create(ETopMenuLayerStatus status);
  // Forgets every registration (between tests).
  static void clear();
};
