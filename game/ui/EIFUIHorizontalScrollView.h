#pragma once

#include "game/ui/ScrollController.h"

enum EIFUIHorizontalScrollViewStartPos : int {
  EIFUIHorizontalScrollViewStartPos_Left = 0,
  EIFUIHorizontalScrollViewStartPos_Right = 1,
};

// The horizontal scroll controller (see ScrollController).
class EIFUIHorizontalScrollView : public ScrollController {
 public:
  EIFUIHorizontalScrollView() : ScrollController(Axis::kHorizontal) {}

  // Takes over `view` with `margin` left and right of its content; the list starts at the left or right end.
  void setScrollView(engine::ui::ScrollView* view, float margin, EIFUIHorizontalScrollViewStartPos start);
};
