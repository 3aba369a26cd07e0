#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Texture2D;

namespace ui {

// A touch-enabled widget with pictures for its normal, pressed and disabled states. It shows the pressed
// picture while a claimed touch is inside it. Its size is the normal picture's unless set.
class Button : public Widget {
 public:
  static Button* create();
  // Pictures by file name; "" leaves a state without a picture (the normal one is used).
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "");
  bool init() override;
  ~Button() override;

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
  const std::string& getNormalFile() const { return mFiles[0]; }
  const std::string& getPressedFile() const { return mFiles[1]; }
  const std::string& getDisabledFile() const { return mFiles[2]; }
  // The picture shown now: disabled, pressed or normal (falling back to normal when a state has none).
  Texture2D* getCurrentTexture() const;

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Button() = default;

 private:
  std::string mFiles[3];
  Texture2D* mTextures[3] = {nullptr, nullptr, nullptr};
};

}  // namespace ui
}  // namespace engine
