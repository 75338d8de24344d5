// The random player: its invariants see the faults they are about, its probes find
// a game that cannot be left or does not move, and the script it prints replays the
// run to the very state in which an invariant broke.

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "app/monkey/Invariants.h"
#include "app/monkey/Monkey.h"
#include "app/monkey/Probes.h"
#include "app/monkey/Session.h"
#include "game/battle/GameController.h"
#include "game/state/Singleton.h"

namespace {

using monkey::Finding;
using monkey::SceneView;

// What the planted check saw when it fired: enough of the game to tell two states apart.
std::string Fingerprint(platform::headless::Runtime& run) {
  const SceneView view = SceneView::Of(run);
  return view.Progress() + " frame " + std::to_string(run.engine().time().frameCount) +
         (view.state ? view.state->DumpJson() : std::string());
}

// A battle in progress, reached the way the tools reach it, by a player who has
// come as far as chapter 3 and has seen the tutorial.
std::unique_ptr<monkey::Session> BattleSession() {
  auto session = std::make_unique<monkey::Session>(std::vector<std::string>{"seed 5", "pref MaxChapter 3", "pref First false"});
  session->Send({"frames 1", "stage 11", "load 01.Act1", "frames 200"});
  return session;
}

TEST(Monkey, TheReplayScriptReachesTheStateInWhichTheCheckBroke) {
  // A planted fault: the princess must never be hit. Random play breaks it soon,
  // and the replay must bring the game to exactly that state.
  monkey::Monkey player({.seed = 36, .events = 20000});
  std::string seen;
  player.AddCheck([&seen](platform::headless::Runtime& run) -> std::optional<Finding> {
    const SceneView view = SceneView::Of(run);
    if (!view.battle || view.battle->iHP >= view.battle->iHPMAX) return std::nullopt;
    seen = Fingerprint(run);
    return Finding{"planted", "the princess was hit"};
  });
  const monkey::Report report = player.Run();
  ASSERT_TRUE(report.broken);
  ASSERT_EQ(report.broken->finding.invariant, "planted") << report.broken->finding.detail;

  const driver::ParsedScript script = driver::ParseScript(report.replay);
  ASSERT_FALSE(script.error) << script.error->what();
  driver::Driver replay;
  ASSERT_FALSE(replay.Run(script.commands));
  EXPECT_EQ(Fingerprint(*replay.runtime()), seen);
}

TEST(Monkey, AProbesFailureReplaysWithTheProbesOwnInput) {
  // A planted probe that plays a little and then fails, reporting where the copy
  // stood: the replay runs the probe's input too and must end in that state.
  monkey::Monkey player({.seed = 6, .events = 250, .playerOnly = true});
  player.AddProbe([](monkey::Session& session) -> std::optional<Finding> {
    if (session.script().size() < 200) return std::nullopt;
    session.Send({"key back", "frames 30", "tap 10 20"});
    return Finding{"planted", Fingerprint(session.run())};
  });
  const monkey::Report report = player.Run();
  ASSERT_TRUE(report.broken);
  ASSERT_EQ(report.broken->finding.invariant, "planted") << report.broken->finding.detail;
  EXPECT_NE(report.replay.find("# the probe's own input"), std::string::npos);

  const driver::ParsedScript script = driver::ParseScript(report.replay);
  ASSERT_FALSE(script.error) << script.error->what();
  driver::Driver replay;
  ASSERT_FALSE(replay.Run(script.commands));
  EXPECT_EQ(Fingerprint(*replay.runtime()), report.broken->finding.detail);
}

TEST(Monkey, AProbeThatHangsIsEndedWithinItsTime) {
  // A planted probe that never ends (a read of a FIFO nobody writes to, say).
  monkey::Monkey player({.seed = 4, .events = 5, .probeEvery = 5, .probeSeconds = 1});
  player.AddProbe([](monkey::Session&) -> std::optional<Finding> {
    for (;;) ::pause();
  });
  const auto start = std::chrono::steady_clock::now();
  const monkey::Report report = player.Run();
  ASSERT_TRUE(report.broken);
  EXPECT_EQ(report.broken->finding.invariant, "no hang") << report.broken->finding.detail;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(Monkey, InvariantsSeeTheFaultsTheyAreAbout) {
  struct Case {
    const char* fault;
    void (*plant)(platform::headless::Runtime& run);
    const char* invariant;
  };
  const Case cases[] = {
      {"time frozen with no popup", [](auto& run) { run.engine().SetTimeScale(0); }, "time scale"},
      {"time running under the settings", [](auto& run) { run.Press(engine::Key::Back); run.engine().SetTimeScale(1); },
       "time scale"},
      {"highest chapter lowered", [](auto&) { game::Singleton::instance->iMaxChapter = 0; }, "highest chapter"},
      {"mode out of range", [](auto&) { game::Singleton::instance->iMode = 2147483647; }, "preference in range"},
      {"stored volume out of range", [](auto& run) { run.engine().prefs().SetFloat("MusicVolume", 1.5f); },
       "preference in range"},
  };
  for (const Case& c : cases) {
    auto session = BattleSession();
    platform::headless::Runtime& run = session->run();
    monkey::Invariants invariants;
    invariants.Begin(run);
    ASSERT_FALSE(invariants.Check(run, SceneView::Of(run))) << c.fault;
    c.plant(run);
    const auto found = invariants.Check(run, SceneView::Of(run));
    ASSERT_TRUE(found) << c.fault;
    EXPECT_EQ(found->invariant, c.invariant) << c.fault;
  }
}

TEST(Monkey, ProbesPassAHealthyBattleAndFindAStaleSettingsFlag) {
  {
    auto healthy = BattleSession();
    EXPECT_FALSE(monkey::ProbeProgress(*healthy));
    EXPECT_FALSE(monkey::ProbeEscape(*healthy));
    EXPECT_TRUE(healthy->quit());
  }
  // The settings flag up with no window and time frozen: no input moves the battle
  // and Back is routed to a popup that is not there.
  auto session = BattleSession();
  game::Singleton::instance->SetShowOptionPopup(true);
  session->run().engine().SetTimeScale(0);
  const auto stalled = monkey::ProbeProgress(*session);
  ASSERT_TRUE(stalled);
  EXPECT_EQ(stalled->invariant, "progress");
  const auto trapped = monkey::ProbeEscape(*session);
  ASSERT_TRUE(trapped);
  EXPECT_EQ(trapped->invariant, "escape");
}

}  // namespace
