#pragma once
// A vertical scroll view: it clips its content to its own rectangle, stacks the
// content's shown children from the top, and scrolls when dragged.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class ScrollView : public Component {
 public:
  Handle content;
  Handle scrollBar;  // an object with a ScrollBar, kept in step with the scroll
  float spacing = 8;
  float padding = 12;

  // Height of the stacked content.
  float contentHeight() const { return contentHeight_; }
  // Offset of the content: 0 shows its top, maxScroll() its bottom.
  float scroll() const { return scroll_; }
  float maxScroll() const;
  void SetScroll(float offset);
  void ScrollToBottom() { SetScroll(maxScroll()); }
  void Drag(float dy) { SetScroll(scroll_ + dy); }
  // Lays out the children of the content (called each frame before drawing).
  void Layout();

 private:
  float contentHeight_ = 0;
  float scroll_ = 0;
};

}  // namespace engine
