#pragma once
// A simple particle emitter: sprites thrown from the object's position with a
// speed, a direction spread, gravity and a fade over their life. Moved with its
// object, played and stopped by the code.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

class Random;

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // relative to the emitter
    Vec3 velocity;
    float age = 0;
    float life = 1;
    float size = 1;
    float spin = 0;
  };

  SpriteRef sprite;
  Color color = Color::White();
  int burst = 20;            // particles thrown at Play
  float rate = 0;            // particles per second while playing (0: burst only)
  bool loop = false;         // keeps emitting at `rate` until stopped
  float duration = 1;        // emission time of a non-looping system
  float lifeMin = 0.4f, lifeMax = 0.8f;
  float speedMin = 200, speedMax = 600;
  float angle = 90, spread = 360;  // degrees; 90 is up
  float sizeMin = 0.6f, sizeMax = 1.2f;
  float gravity = 0;         // canvas units per second squared, downwards
  Vec3 area{};               // emission box around the object (half sizes)
  bool playOnShow = false;

  void Play();
  void Stop();  // stops emitting; living particles play out
  void Clear();
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnShown();
  void Tick(float dt, Random& random);

 private:
  void Emit(int count, Random& random);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  int pendingBurst_ = 0;
  float emitted_ = 0;
  float elapsed_ = 0;
};

}  // namespace engine
