#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class RichElementText;

// Text elements laid side by side on one line, each in its own font, size and colour.
class RichText : public Widget {
 public:
  static RichText* create();
  ~RichText() override;

  // Appends an element (retained); null is ignored.
  void pushBackElement(RichElementText* element);
  const std::vector<RichElementText*>& getElements() const { return mElements; }
  // true (the default): the content size follows the elements. false: it is the size set by the caller,
  // and the line sits at the top of it.
  void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return mAdaptToContent; }
  void setContentSize(const Size& size) override;
  // The size the elements take: the sum of their widths by the tallest line height.
  Size getTextSize() const;

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  RichText() = default;

 private:
  void relayout();

  std::vector<RichElementText*> mElements;
  bool mAdaptToContent = true;
  Size mCustomSize;
};

}  // namespace ui
}  // namespace engine
