/*
 * Throws and moves particles: Play and Stop only set state, and Tick does the work, moving living
 * particles, removing expired ones and then emitting with the caller's Random. New particles are
 * therefore first moved on the following Tick. Particles outlive emission, so the system still
 * counts as playing until none are left.
 */
#include "engine/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"

namespace engine {

void ParticleSystem::Play() {
  // Living particles are kept. The burst waits for the next Tick, so a Stop before then cancels
  // it.
  emitting_ = true;
  pendingBurst_ = burst;
  emitted_ = 0;
  elapsed_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; pendingBurst_ = 0; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnShown() {
  if (playOnShow) Play();
}

void ParticleSystem::Emit(int count, Random& random) {
  for (int i = 0; i < count; ++i) {
    const float degrees = angle + random.Range(-spread / 2, spread / 2);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float speed = random.Range(speedMin, speedMax);
    Particle p;
    p.position = {random.Range(-area.x, area.x), random.Range(-area.y, area.y), 0};
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed, 0};
    p.life = random.Range(lifeMin, lifeMax);
    p.size = random.Range(sizeMin, sizeMax);
    p.spin = degrees;
    particles_.push_back(p);
  }
}

void ParticleSystem::Tick(float dt, Random& random) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  if (pendingBurst_ > 0) {
    Emit(pendingBurst_, random);
    pendingBurst_ = 0;
  }
  elapsed_ += dt;
  if (rate > 0) {
    // The fraction carries over: at rate 30 and dt 1/60 each Tick adds 0.5, so one particle comes
    // every second Tick.
    emitted_ += rate * dt;
    const int whole = static_cast<int>(emitted_);
    emitted_ -= static_cast<float>(whole);
    Emit(whole, random);
  }
  // A looping system stays emitting even at rate 0, so isPlaying holds until Stop.
  if (!loop && elapsed_ >= duration) emitting_ = false;
}

}  // namespace engine
