#pragma once
// The scene's sound-effect bank: thirty sources taken from its own object, in the
// order they are attached, one per effect. Playing restarts a source, so a sound
// never overlaps with itself while different sounds play together.

#include <array>
#include <optional>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"

namespace game {

class SoundsController : public engine::Behaviour {
 public:
  // The effects in the order of the bank's sources.
  enum Effect {
    Click, Play, Back, Action, Punch1, Punch2, Shield, Swing, GroggyReady, GroggyFinish,
    Evade, CloseDoor, Knife, Turn, FireHand, WaterHand, Skill, Shuriken, ShieldSteel, Slap,
    Whip, Bomb, Sword, WindowBroken, Arrows, OpenDoor, Knock, MissPunch, Whistle, Rope,
    kCount
  };
  // Source object names and clip paths of the bank, in order (the scene builders
  // attach the sources from this table).
  struct Entry {
    std::string_view source;
    std::string_view clip;
  };
  static const std::array<Entry, kCount>& Table();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayClick() { PlaySource(Click); }
  void PlayPlay() { PlaySource(Play); }
  void PlayBack() { PlaySource(Back); }
  void PlayAction() { PlaySource(Action); }
  void PlayPunch1() { PlaySource(Punch1); }
  void PlayPunch2() { PlaySource(Punch2); }
  void PlayShield() { PlaySource(Shield); }
  void PlaySwing() { PlaySource(Swing); }
  void PlayGroggyReady() { PlaySource(GroggyReady); }
  void PlayGroggyFinish() { PlaySource(GroggyFinish); }
  void PlayEvade() { PlaySource(Evade); }
  void PlayCloseDoor() { PlaySource(CloseDoor); }
  void PlayKnife() { PlaySource(Knife); }
  void PlayTurn() { PlaySource(Turn); }
  void PlayFireHand() { PlaySource(FireHand); }
  void PlayWaterHand() { PlaySource(WaterHand); }
  void PlaySkill() { PlaySource(Skill); }
  void PlayShuriken() { PlaySource(Shuriken); }
  void PlayShieldSteel() { PlaySource(ShieldSteel); }
  void PlaySlap() { PlaySource(Slap); }
  void PlayWhip() { PlaySource(Whip); }
  void PlayBomb() { PlaySource(Bomb); }
  void PlaySword() { PlaySource(Sword); }
  void PlayWindowBroken() { PlaySource(WindowBroken); }
  void PlayArrows() { PlaySource(Arrows); }
  void PlayOpenDoor() { PlaySource(OpenDoor); }
  void PlayKnock() { PlaySource(Knock); }
  void PlayMiss() { PlaySource(MissPunch); }
  void PlayWhistle() { PlaySource(Whistle); }
  void PlayRope() { PlaySource(Rope); }

  // Plays by effect, for cue tables that name sounds as data.
  void PlaySource(Effect effect);
  // The effect of a play operation's name ("PlayKnife"); nothing for a name the
  // bank has no operation of.
  static std::optional<Effect> EffectNamed(std::string_view operation);

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  void TakeSources();
  std::array<engine::AudioSource*, kCount> sources_{};
};

}  // namespace game
