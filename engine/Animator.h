#pragma once
// Frame animation of a scene object: named states, each a length in seconds, the
// sprites it shows over time and events that call controller methods at given
// moments. The normalised time of a state counts lengths played (1 at its end,
// and past 1 for a state that does not loop).

#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

class Animator : public Component {
 public:
  struct Frame {
    float time;  // seconds into the state
    SpriteRef sprite;
    Vec3 scale = Vec3::One();
    float alpha = 1;
  };
  struct Event {
    float time;  // seconds into the state
    Action action;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Frame> frames;
    std::vector<Event> events;
    // Whether frames also drive the object's scale and the image's alpha.
    bool animateScaleAndAlpha = false;
  };

  std::vector<State> states;  // the first is the state entered when shown
  float speed = 1;

  void Play(std::string_view state);
  const State* current() const;
  float currentStateLength() const;
  float normalizedTime() const;

  void OnShown();
  void Tick(float dt);

 private:
  void ApplyFrame();
  int state_ = -1;
  float time_ = 0;
};

}  // namespace engine
