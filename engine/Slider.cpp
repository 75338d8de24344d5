#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace engine {

void Slider::SetValueWithoutNotify(float v) {
  if (wholeNumbers) v = std::round(v);
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  Refresh();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::DragTo(float canvasX) {
  const GameObject& self = gameObject();
  const float width = self.RectSize().x * self.WorldScale().x;
  if (width <= 0) return;
  const float left = self.WorldPosition().x - width / 2;
  SetValue(minValue + Clamp01((canvasX - left) / width) * (maxValue - minValue));
}

void Slider::Refresh() {
  const float width = gameObject().RectSize().x;
  const float t = normalizedValue();
  if (GameObject* f = fill.get())
    if (auto* image = f->GetComponent<Image>()) image->fillAmount = t;
  if (GameObject* h = handle.get()) h->position.x = -width / 2 + width * t;
}

}  // namespace engine
