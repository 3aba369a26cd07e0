#pragma once

#include "game/ui/ScrollController.h"

enum EIFUIScrollViewStartPosition : int {
  EIFUIScrollViewStartPosition_Top = 0,
  EIFUIScrollViewStartPosition_Bottom = 1,
};

// The vertical scroll controller (see ScrollController).
class IFUIScrollView : public ScrollController {
 public:
  IFUIScrollView() : ScrollController(Axis::kVertical) {}

  // Takes over `view` with `margin` above and below its content; the list starts at the top or bottom end.
  void setScrollView(engine::ui::ScrollView* view, float margin, EIFUIScrollViewStartPosition start);
};
