/*
 * Stacks the content's active children downwards and keeps the scroll bar in step. Layout measures
 * the stack, and maxScroll turns that height into the limit SetScroll clamps to. SetScroll doesn't
 * move the content itself; the next Layout does.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Slider.h"

namespace engine {

float ScrollView::maxScroll() const { return std::max(0.0f, contentHeight_ - gameObject().RectSize().y); }

void ScrollView::SetScroll(float offset) {
  scroll_ = std::clamp(offset, 0.0f, maxScroll());
  GameObject* bar = scrollBar.get();
  auto* sb = bar ? bar->GetComponent<ScrollBar>() : nullptr;
  if (!sb) return;
  sb->value = maxScroll() > 0 ? 1 - scroll_ / maxScroll() : 1;
  // The handle rides the bar: at its top for value 1, at its bottom for 0.
  if (GameObject* handle = sb->handle.get()) {
    const float travel = std::max(0.0f, bar->RectSize().y - handle->RectSize().y);
    handle->position.y = -travel / 2 + sb->value * travel;
  }
}

void ScrollView::Layout() {
  GameObject* box = content.get();
  if (!box) return;
  const float viewHeight = gameObject().RectSize().y;
  float y = viewHeight / 2 - padding;
  float total = padding;
  for (auto& child : box->children()) {
    if (!child->activeSelf()) continue;
    const float h = child->RectSize().y;
    child->position.y = y - h / 2;
    y -= h + spacing;
    total += h + spacing;
  }
  // Drops the gap after the last child: two children of 100 with the defaults give 12 + 108 + 108
  // - 8 + 12 = 232.
  contentHeight_ = total - (total > padding ? spacing : 0) + padding;
  box->position.y = scroll_;
  SetScroll(scroll_);
  // SetScroll may have clamped the offset to a new height.
  box->position.y = scroll_;
}

}  // namespace engine
