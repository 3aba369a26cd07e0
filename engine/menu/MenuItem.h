#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace engine {

// Something a Menu can activate. Cascades its colour and opacity to its images. It takes no touches by
// itself: only an enclosing Menu drives selected(), unselected() and activate().
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;

  static MenuItem* create();
  static MenuItem* create(const Callback& callback);
  bool init() override;

  // Calls the callback with this item, when enabled.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return mSelected; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return mEnabled; }
  void setCallback(const Callback& callback) { mCallback = callback; }

 protected:
  MenuItem() = default;
  bool initWithCallback(const Callback& callback);

 private:
  Callback mCallback;
  bool mSelected = false;
  bool mEnabled = true;
};

}  // namespace engine
