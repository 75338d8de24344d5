#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Slider.h"

namespace engine {

float ScrollView::maxScroll() const { return std::max(0.0f, contentHeight_ - gameObject().RectSize().y); }

void ScrollView::SetScroll(float offset) {
  scroll_ = std::clamp(offset, 0.0f, maxScroll());
  if (GameObject* bar = scrollBar.get())
    if (auto* sb = bar->GetComponent<ScrollBar>()) sb->value = maxScroll() > 0 ? 1 - scroll_ / maxScroll() : 1;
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
  contentHeight_ = total - (total > padding ? spacing : 0) + padding;
  box->position.y = scroll_;
  SetScroll(scroll_);
  box->position.y = scroll_;
}

}  // namespace engine
