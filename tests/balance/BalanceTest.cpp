// The balance simulation against the game's rules: a player who presses nothing
// never wins, a sharp player always does, a fight replays through the driver, the
// screen's cue agrees with what the rules let a button do, and the longest reaction
// that still guards or counters sits where the battle's delays put it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/balance/BattleFacts.h"
#include "app/balance/Fight.h"
#include "app/driver/Driver.h"
#include "app/driver/Script.h"
#include "game/battle/GameController.h"

namespace {

using balance::Fight;
using balance::FightResult;
using balance::PlayerSpec;

FightResult Play(int battle, int mode, const PlayerSpec& player, uint64_t seed, double cap = 600) {
  return Fight({.battle = battle, .mode = mode, .player = player, .seed = seed, .capSeconds = cap}).Play();
}

PlayerSpec Exact(double reactionMs, PlayerSpec::Kind kind = PlayerSpec::Model) {
  return {.kind = kind, .reactionMs = reactionMs, .errorRate = 0, .spread = 0};
}

// A number of the battle's dump in a driver log ("iHP":300 -> 300).
int Dumped(const std::string& log, const std::string& field) {
  const std::string key = "\"" + field + "\":";
  const size_t at = log.rfind(key);
  return at == std::string::npos ? -1 : std::stoi(log.substr(at + key.size()));
}

std::string Replay(const std::string& script, driver::Driver& driver) {
  const driver::ParsedScript parsed = driver::ParseScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->what();
  EXPECT_FALSE(driver.Run(parsed.commands));
  return driver.log().empty() ? std::string() : driver.log().back();
}

TEST(Balance, NobodyWinsByPressingNothing) {
  for (int mode = 0; mode < balance::kModes; ++mode)
    for (const balance::BattleFacts& battle : balance::Battles())
      for (uint64_t seed : {1, 2})
        EXPECT_NE(Play(battle.number, mode, {.kind = PlayerSpec::Nothing}, seed).result, "win")
            << "battle " << battle.number << " " << balance::ModeName(mode) << " seed " << seed;
}

TEST(Balance, ASharpPlayerWinsEveryBattleInEveryMode) {
  const PlayerSpec sharp{.kind = PlayerSpec::Model, .reactionMs = 200, .errorRate = 0};
  for (int mode = 0; mode < balance::kModes; ++mode)
    for (const balance::BattleFacts& battle : balance::Battles())
      for (uint64_t seed : {1, 2})
        EXPECT_EQ(Play(battle.number, mode, sharp, seed).result, "win")
            << "battle " << battle.number << " " << balance::ModeName(mode) << " seed " << seed;
}

// The script of a fight, run by the driver, ends where the fight ended.
TEST(Balance, AFightReplaysThroughTheDriver) {
  struct Case {
    int battle, mode;
    PlayerSpec player;
  };
  for (const Case& c : {Case{5, 1, {.kind = PlayerSpec::Model, .reactionMs = 550, .errorRate = 0.15}},
                        Case{9, 2, {.kind = PlayerSpec::Random}}}) {
    Fight fight({.battle = c.battle, .mode = c.mode, .player = c.player, .seed = 7});
    const FightResult result = fight.Play();
    ASSERT_FALSE(result.result.empty());
    driver::Driver driver;
    const std::string dump = Replay(fight.Script(), driver);
    EXPECT_EQ(Dumped(dump, "iHP"), result.hp) << c.player.Name();
    EXPECT_EQ(Dumped(dump, "iEHP"), result.enemyHp) << c.player.Name();
    EXPECT_EQ(dump.find("\"bGameStatus\":true") != std::string::npos, result.result != "timeout") << c.player.Name();
  }
}

// Whatever the screen shows, the rules let the shown answer act: a wind-up is a
// strike that the side's button guards, the prompt is an open counter window, a
// shown guard blocks that side. (The idle pose is not a promise: the enemy lowers
// its guard picture a tenth of a second before the guard itself.)
TEST(Balance, TheCueAgreesWithTheRules) {
  using game::Cue;
  for (const PlayerSpec& player : {PlayerSpec{.kind = PlayerSpec::Model, .reactionMs = 300, .errorRate = 0.05},
                                   PlayerSpec{.kind = PlayerSpec::Random}}) {
    driver::Driver driver;
    game::GameController* entered = Fight::Enter(driver, Fight::SetupLines(4, 1, 3));
    ASSERT_NE(entered, nullptr);
    platform::headless::Runtime& run = *driver.runtime();
    auto& battle = *entered;
    auto model = balance::MakePlayer(player, 3, run.options().frameSeconds);
    std::optional<engine::Key> key;
    int checked = 0;
    for (int frame = 1; frame < 60 * 90 && !battle.bGameStatus; ++frame) {
      if (key) run.engine().QueueKey(*key);
      run.engine().Step(run.options().frameSeconds);
      const Cue cue = game::VisibleCue(battle);
      const int state = battle.iAttackState;
      if (cue == Cue::StrikeFromRight) {
        EXPECT_EQ(state, 1) << "frame " << frame;
      }
      if (cue == Cue::StrikeFromLeft) {
        EXPECT_EQ(state, 2) << "frame " << frame;
      }
      if (cue == Cue::CounterPrompt) {
        EXPECT_EQ(state, 10) << "frame " << frame;
      }
      if (cue == Cue::EnemyGuardsRight) {
        EXPECT_EQ(state, 13) << "frame " << frame;
      }
      if (cue == Cue::EnemyGuardsLeft) {
        EXPECT_EQ(state, 14) << "frame " << frame;
      }
      checked += cue != Cue::Nothing && cue != Cue::EnemyOpen;
      run.engine().EndFrame();
      key = model->See({frame, cue});
    }
    EXPECT_GT(checked, 100) << "the fight showed cues";
  }
}

// Frames until a routine's wait of `seconds` is over, counting the frame after the
// one that started it as the first (the engine allows a microsecond of rounding).
int FramesToWait(float seconds, float frame) {
  int k = 0;
  while (static_cast<double>(seconds) - k * static_cast<double>(frame) > 1e-6) ++k;
  return k;
}

// The longest whole-millisecond reaction that presses within `frames` frames of a
// cue's first frame.
int LongestReaction(int frames, float frame) {
  return static_cast<int>(std::floor(frames * 1000.0 * static_cast<double>(frame)));
}

struct Battle10Hard {
  float frame = 0, windUp = 0, counterWindow = 0;
  Battle10Hard() {
    driver::Driver driver;
    const game::GameController* entered = Fight::Enter(driver, Fight::SetupLines(10, 2, 1));
    EXPECT_NE(entered, nullptr);
    if (!entered) return;
    const auto& battle = *entered;
    frame = driver.runtime()->options().frameSeconds;
    windUp = battle.fDelayEnemyReadyTime;
    // The counter window narrows by a hundredth of a second a battle.
    counterWindow = battle.fDelayAttackTime - 0.01f * static_cast<float>(battle.iDifficulty);
  }
};

// The enemy winds up at the end of a frame (its dispatcher runs there), so the pose
// is first drawn in the next frame; the strike lands in the wind-up's last frame,
// after that frame's input. A press in the frames between guards: one frame fewer
// than the wind-up lasts.
TEST(Balance, TheLongestReactionThatGuardsInHardBattle10) {
  const Battle10Hard hard;
  const int longest = LongestReaction(FramesToWait(hard.windUp, hard.frame) - 1, hard.frame);
  const FightResult in = Play(10, 2, Exact(longest, PlayerSpec::GuardOnly), 1, 60);
  RecordProperty("longest_guarding_reaction_ms", longest);
  EXPECT_GT(in.guards, 0) << longest << " ms";
  EXPECT_EQ(in.strikesTaken, 0) << longest << " ms";
  const FightResult late = Play(10, 2, Exact(longest + 1, PlayerSpec::GuardOnly), 1, 60);
  EXPECT_EQ(late.guards, 0) << longest + 1 << " ms";
  EXPECT_GT(late.strikesTaken, 0) << longest + 1 << " ms";
}

// The counter prompt shows in the frame that opens the window, and the window shuts
// in its last frame after that frame's input: a press in any of its frames counts.
TEST(Balance, TheLongestReactionThatCountersInHardBattle10) {
  const Battle10Hard hard;
  const int longest = LongestReaction(FramesToWait(hard.counterWindow, hard.frame), hard.frame);
  const FightResult in = Play(10, 2, Exact(longest), 1, 60);
  RecordProperty("longest_countering_reaction_ms", longest);
  EXPECT_GT(in.counters, 0) << longest << " ms";
  const FightResult late = Play(10, 2, Exact(longest + 1), 1, 60);
  EXPECT_GT(late.guards, 0) << longest + 1 << " ms";
  EXPECT_EQ(late.counters, 0) << longest + 1 << " ms";
}

}  // namespace
