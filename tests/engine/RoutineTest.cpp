// Timed routines: the first step runs inside StartRoutine, scaled waits stand
// still while the time scale is 0, end-of-frame waits do not, and stopping a name
// ends every run of it.
#include <stdexcept>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// Short coroutines write to the fixture's log or raise a counter, and the tests read these after a
// known number of frames. Each run is handed to the probe under a name, and that name is also how
// it is counted and stopped. Frames come sixty to the second, so a wait of 0.5 takes 30 of them.
// Log and counters are held by reference and have to outlive the runs that use them.
Routine Wait(Log& log, std::string tag, float seconds) {
  log.Add(tag + " begins");
  // The tag is a by-value parameter, so it lives in the coroutine frame and is still valid here
  // when the caller's temporary string is long gone.
  co_await WaitSeconds{seconds};
  log.Add(tag + " ends");
}

// The wait comes before the log line, so the first step writes nothing. After the last line the
// loop ends without another wait, and the run is over in that same frame.
Routine EveryEndOfFrame(Log& log, std::string tag, int times) {
  for (int i = 0; i < times; ++i) {
    co_await EndOfFrame{};
    log.Add(tag + " end of frame");
  }
}

// Counts one in the first step and one more for each frame it is resumed. It has no end of its
// own, so it has to be stopped or die with its controller.
Routine EveryFrame(int& counter) {
  while (true) {
    ++counter;
    co_await NextFrame{};
  }
}

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    // The builder stores the probe's address, so Scene has to run it before returning: the next
    // line already uses the pointer.
    Scene("Routines", [this](engine::GameObject& root) { probe_ = &AddProbe(root, "P"); });
    probe_->logUpdates = false;
  }
  Probe* probe_ = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsBeforeStartReturns) {
  probe_->StartRoutine("Wait", Wait(log_, "w", 1));
  EXPECT_TRUE(log_.Has("w begins"));
  EXPECT_EQ(probe_->RunningRoutines("Wait"), 1);
}

TEST_F(RoutineTest, RoutineThatEndsInItsFirstStepIsGone) {
  probe_->StartRoutine("Zero", [](Log& log) -> Routine {
    log.Add("ran");
    co_return;
  }(log_));
  EXPECT_TRUE(log_.Has("ran"));
  // The body reaches its end inside StartRoutine, so there is no suspended run left to count.
  EXPECT_EQ(probe_->RunningRoutines("Zero"), 0);
}

#if defined(__cpp_exceptions) && GTEST_HAS_DEATH_TEST
// A routine body that fails has no caller to tell: the program ends and says why
// (the WebAssembly build has no exceptions at all).
TEST_F(RoutineTest, ABodyThatFailsEndsTheProgramWithAMessage) {
  auto fails = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("the enemy has no pictures");
  };
  // The statement runs in a child process, so the parent's probe is left without this run. The
  // first step stops at the wait, which puts the throw inside a later frame and not inside
  // StartRoutine.
  EXPECT_DEATH(
      {
        probe_->StartRoutine("Fails", fails());
        run_.Frames(2);
      },
      "a timed routine failed: the enemy has no pictures");
}
#endif

TEST_F(RoutineTest, ScaledWaitEndsAfterItsSeconds) {
  probe_->StartRoutine("Wait", Wait(log_, "w", 0.5f));
  run_.Frames(29);
  EXPECT_FALSE(log_.Has("w ends")) << "29 frames are less than half a second";
  // The wait is due at frame 30. Checking at 29 and 31 keeps the test clear of rounding in the
  // summed frame times.
  run_.Frames(2);
  EXPECT_TRUE(log_.Has("w ends"));
}

TEST_F(RoutineTest, ScaledWaitStandsStillUnderTimeScaleZero) {
  probe_->StartRoutine("Wait", Wait(log_, "w", 0.5f));
  run_.Frames(10);
  engine().SetTimeScale(0);
  run_.Frames(300);
  EXPECT_FALSE(log_.Has("w ends"));
  engine().SetTimeScale(1);
  // 10 frames before the pause and 19 after it make 29, one short of the 30 needed; the 300 in
  // between add nothing.
  run_.Frames(19);
  EXPECT_FALSE(log_.Has("w ends")) << "the paused time does not count";
  run_.Frames(2);
  EXPECT_TRUE(log_.Has("w ends"));
}

TEST_F(RoutineTest, EndOfFrameWaitsRunUnderTimeScaleZeroAfterUpdate) {
  engine().SetTimeScale(0);
  probe_->logUpdates = true;
  probe_->StartRoutine("Frames", EveryEndOfFrame(log_, "e", 3));
  // Drops what was logged before, so that the count and positions below concern just these three
  // frames.
  log_.lines.clear();
  run_.Frames(3);
  EXPECT_EQ(log_.Count("e end of frame"), 3);
  // Each frame: the controller's Update, then (after drawing) the end of the frame.
  EXPECT_LT(log_.IndexOf("P.Update@" + std::to_string(frame() - 2)), log_.IndexOf("e end of frame"));
  EXPECT_EQ(probe_->RunningRoutines("Frames"), 0);
}

TEST_F(RoutineTest, StopByNameStopsEveryRunOfThatNameOnly) {
  int ticks = 0, others = 0;
  probe_->StartRoutine("Tick", EveryFrame(ticks));
  probe_->StartRoutine("Tick", EveryFrame(ticks));
  probe_->StartRoutine("Tick", EveryFrame(ticks));
  probe_->StartRoutine("Other", EveryFrame(others));
  EXPECT_EQ(probe_->RunningRoutines("Tick"), 3);
  run_.Frames(2);
  EXPECT_EQ(ticks, 9) << "three runs, each a first step and two frames";
  probe_->StopRoutine("Tick");
  // The count falls to zero at once, with no frame in between.
  EXPECT_EQ(probe_->RunningRoutines("Tick"), 0);
  run_.Frames(5);
  EXPECT_EQ(ticks, 9);
  // One first step, two frames before the stop and five after it: stopping the other name took
  // nothing from this run.
  EXPECT_EQ(others, 8);
  EXPECT_EQ(probe_->RunningRoutines("Other"), 1);
}

TEST_F(RoutineTest, SeveralRunsOfOneNameEachKeepTheirOwnTime) {
  probe_->StartRoutine("Wait", Wait(log_, "first", 0.5f));
  run_.Frames(15);
  probe_->StartRoutine("Wait", Wait(log_, "second", 0.5f));
  EXPECT_EQ(probe_->RunningRoutines("Wait"), 2);
  // The first run has now had 31 frames and is past its 30, while the second has had 16. Another
  // 15 bring the second to 31 as well.
  run_.Frames(16);
  EXPECT_TRUE(log_.Has("first ends"));
  EXPECT_FALSE(log_.Has("second ends"));
  EXPECT_EQ(probe_->RunningRoutines("Wait"), 1);
  run_.Frames(15);
  EXPECT_TRUE(log_.Has("second ends"));
}

TEST_F(RoutineTest, RoutineStoppingItselfMidStepEndsCleanly) {
  // Probe and log are parameters and not captures. The lambda object is a temporary that dies with
  // this statement, but the coroutine lives on and would reach captures through it.
  probe_->StartRoutine("Self", [](Probe& p, Log& log) -> Routine {
    co_await NextFrame{};
    // This stops a run from inside its own step, so its coroutine frame must stay alive until the
    // step reaches the next wait: the log line still uses it.
    p.StopRoutine("Self");
    log.Add("after stop");  // the current step finishes; nothing after the next wait
    co_await NextFrame{};
    log.Add("never");
  }(*probe_, log_));
  run_.Frames(3);
  EXPECT_TRUE(log_.Has("after stop"));
  EXPECT_FALSE(log_.Has("never"));
  EXPECT_EQ(probe_->RunningRoutines("Self"), 0);
}

TEST_F(RoutineTest, HidingOrDestroyingTheControllerEndsItsRoutines) {
  int ticks = 0;
  probe_->StartRoutine("Tick", EveryFrame(ticks));
  probe_->gameObject().SetActive(false);
  run_.Frames(3);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(probe_->RunningRoutines("Tick"), 0);
  // EveryFrame is called here and yet the count stays at 1, so making a routine must not run its
  // body; the first step belongs to StartRoutine.
  probe_->StartRoutine("Tick", EveryFrame(ticks));
  EXPECT_EQ(ticks, 1) << "a hidden controller starts no routine";

  probe_->gameObject().SetActive(true);
  probe_->StartRoutine("Wait", Wait(log_, "w", 0.1f));
  engine().Destroy(probe_->gameObject());
  // The wait needs 6 frames, so 20 would have ended it. From the Destroy on, only the log is read,
  // not the probe.
  run_.Frames(20);
  EXPECT_FALSE(log_.Has("w ends"));
}

TEST_F(RoutineTest, WaitForAnAsyncLoadResumesOnASurvivor) {
  // The load destroys the old scene's objects and their routines with them. Without this the run
  // would be gone before it could resume.
  engine().DontDestroyOnLoad(probe_->gameObject());
  engine().scenes().Register("Next", [](engine::GameObject&) {});
  probe_->StartRoutine("Load", [](engine::Engine& e, Log& log) -> Routine {
    auto op = e.scenes().LoadAsync("Next");
    log.Add("loading");
    co_await engine::WaitLoad{op};
    log.Add("loaded " + e.scenes().activeName());
  }(engine(), log_));
  EXPECT_TRUE(log_.Has("loading"));
  run_.Frames(3);
  EXPECT_TRUE(log_.Has("loaded Next"));
}

}  // namespace
}  // namespace enginetest
