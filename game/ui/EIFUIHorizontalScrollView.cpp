#include "game/ui/EIFUIHorizontalScrollView.h"

void EIFUIHorizontalScrollView::setScrollView(engine::ui::ScrollView* view, float margin,
                                              EIFUIHorizontalScrollViewStartPos start) {
  // The right end is the lowest container position.
  attach(view, margin, start == EIFUIHorizontalScrollViewStartPos_Right);
}
