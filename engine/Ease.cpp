/*
 * Maps linear tween progress to eased progress with polynomials that start at 0 and end at 1.
 */
#include "engine/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // the standard back curve
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
    case Ease::InQuad: return t * t;
    // The halves meet at t = 0.5, where both formulas give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Default:
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace engine
