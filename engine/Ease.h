#pragma once
// Easing curves of tweens. The default is out-quad: quick start, soft landing.

namespace engine {

enum class Ease { Default, Linear, InBack, OutQuad, InQuad, InOutQuad, OutBack };

// Maps linear progress 0..1 to eased progress (in-back dips below 0 first).
float Evaluate(Ease ease, float t);

}  // namespace engine
