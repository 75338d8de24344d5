/*
 * Keeps a value in its range and places the fill and handle by it. Drags and taps go through
 * SetValue, which has the parts laid out before it calls onValueChanged.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace engine {

void Slider::SetValueWithoutNotify(float v) {
  // Rounding comes before clamping, so a fractional end still holds: with a maximum of 2.5, 2.7
  // rounds to 3 and ends at 2.5.
  if (wholeNumbers) v = std::round(v);
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  Refresh();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compares the stored values, so dragging on past an end fires nothing.
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::DragTo(float canvasX) {
  if (tapToggles) return;
  const GameObject& self = gameObject();
  const float width = self.RectSize().x * self.WorldScale().x;
  if (width <= 0) return;
  const float left = self.WorldPosition().x - width / 2;
  SetValue(minValue + Clamp01((canvasX - left) / width) * (maxValue - minValue));
}

void Slider::Toggle() { SetValue(value_ == maxValue ? minValue : maxValue); }

void Slider::Refresh() {
  const Vec2 track = gameObject().RectSize();
  const float t = normalizedValue();
  if (GameObject* f = fill.get())
    if (auto* image = f->GetComponent<Image>()) image->fillAmount = t;
  GameObject* h = handle.get();
  if (!h) return;
  // A volume handle centres on the value; a switch's knob stays inside its track,
  // as far from the ends as from the top and bottom.
  float travel = track.x;
  if (tapToggles) {
    const Vec2 knob = h->RectSize();
    const float margin = std::max(0.0f, (track.y - knob.y) / 2);
    // A 100 x 40 track with a 30 x 30 knob has margin 5 and travel 60: the knob's centre runs from
    // -30 to 30.
    travel = std::max(0.0f, track.x - knob.x - 2 * margin);
  }
  h->position.x = -travel / 2 + travel * t;
}

}  // namespace engine
