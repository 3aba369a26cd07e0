#include "game/ui/IFUIScrollView.h"

void IFUIScrollView::setScrollView(engine::ui::ScrollView* view, float margin,
                                   EIFUIScrollViewStartPosition start) {
  // The top end is the lowest container position.
  attach(view, margin, start == EIFUIScrollViewStartPosition_Top);
}
