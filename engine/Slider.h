#pragma once
// A horizontal value between a minimum and a maximum, dragged by the pointer and
// shown by a fill object and an optional handle.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  // Values snap to whole numbers: a two-position switch is a slider from 0 to 1.
  bool wholeNumbers = false;
  // A switch: a tap flips it between its ends wherever it lands, and the handle
  // travels inside the track instead of over its ends.
  bool tapToggles = false;
  // The area that answers a press, centred on the track, in its own units: the
  // thin track and the knob that stands over its ends in one band a finger hits.
  Vec2 touchSize{};
  // Called with the new value whenever it changes.
  std::function<void(float)> onValueChanged;
  // Optional parts: the fill's image is filled from the left up to the value, the
  // handle sits at the value.
  Handle fill;
  Handle handle;

  float value() const { return value_; }
  // Clamps into the range; fires onValueChanged when the value changes.
  void SetValue(float v);
  // Sets without firing the event.
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  // Sets the value from a pointer x in canvas units (a switch ignores drags).
  void DragTo(float canvasX);
  // A tap on a switch: the other end.
  void Toggle();
  // Lays the fill and the handle out for the current value.
  void Refresh();

 private:
  float value_ = 0;
};

class ScrollBar : public Component {
 public:
  // 0 = bottom of the content, 1 = top (as vertical scroll bars read).
  float value = 1;
  Handle handle;
};

}  // namespace engine
