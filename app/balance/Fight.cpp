/*
 * Plays one fight on a fresh driver and keeps a replayable script of it. Play sends the set-up
 * lines through Enter, then loops: queue the key chosen on the last frame, step the engine, read
 * the controller, record the frame, and ask the player for the next key. Record, RecordFrame and
 * Mark build up the shared line list, which Script turns into text, so Script has a fight to tell
 * only after Play.
 */
#include "app/balance/Fight.h"

#include <algorithm>
#include <cmath>

#include "app/balance/BattleFacts.h"
#include "app/driver/Driver.h"
#include "app/driver/Script.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/VisibleCue.h"

namespace balance {

using game::Cue;

namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Frames the result screen may take to offer its buttons.
constexpr int kFramesToButtons = 600;

}  // namespace

// Flips a fixed set of bits, so the player's generator starts from another seed than the game's
// while one number still settles both. Different fight seeds stay different.
uint64_t PlayerSeed(uint64_t seed) { return seed ^ 0x9e3779b97f4a7c15ull; }

Fight::Fight(FightSetup setup) : setup_(std::move(setup)) {}

// An unknown battle gets stage 0 and the first act's scene.
std::vector<std::string> Fight::SetupLines(int battle, int mode, uint64_t seed) {
  const BattleFacts* facts = BattleNumbered(battle);
  return {
      "seed " + std::to_string(seed),
      "pref Mode " + std::to_string(mode),
      "pref First false",  // no tutorial over the first battle
      "frames 1",          // the intro's first frame makes the game state
      "stage " + std::to_string(facts ? facts->stage : 0),
      "load " + (facts ? facts->scene : std::string("01.Act1")),
  };
}

// Writes the waiting keyless frames first, so lines stay in playing order: three quiet frames and
// then a key give "frames 3" and the key line.
void Fight::Record(std::string line) {
  if (pendingFrames_ > 0) lines_.push_back("frames " + std::to_string(pendingFrames_));
  pendingFrames_ = 0;
  lines_.push_back(std::move(line));
}

void Fight::RecordFrame(std::optional<engine::Key> key) {
  if (key) Record("key " + driver::KeyName(*key));
  else ++pendingFrames_;
}

// Keeps the first sighting only. Going through Record puts the frames so far ahead of the moment
// line.
void Fight::Mark(const char* moment) {
  if (std::find(marked_.begin(), marked_.end(), moment) != marked_.end()) return;
  marked_.push_back(moment);
  Record(std::string("# moment ") + moment);
}

// The controller belongs to the driver's runtime, so the driver must outlive every use of the
// pointer.
game::GameController* Fight::Enter(driver::Driver& driver, const std::vector<std::string>& setup) {
  std::string text;
  for (const std::string& line : setup) text += line + "\n";
  const driver::ParsedScript script = driver::ParseScript(text);
  if (script.error || driver.Run(script.commands) || !driver.runtime()) return nullptr;
  engine::GameObject* holder = driver.runtime()->Find("GameController");
  return holder ? holder->GetComponent<game::GameController>() : nullptr;
}

FightResult Fight::Play() {
  lines_.clear();
  marked_.clear();
  pendingFrames_ = 0;
  std::vector<std::string> setup = SetupLines(setup_.battle, setup_.mode, setup_.seed);
  driver::Driver driver;
  game::GameController* battle = Enter(driver, setup);
  if (!battle) return {};
  lines_ = std::move(setup);

  platform::headless::Runtime& run = *driver.runtime();
  engine::Engine& engine = run.engine();

  const float dt = run.options().frameSeconds;
  std::unique_ptr<Player> player = MakePlayer(setup_.player, PlayerSeed(setup_.seed), dt);
  // Rounded up to whole frames: a cap of 1.2 s with frames of 0.5 s gives 3.
  const int cap = static_cast<int>(std::ceil(setup_.capSeconds / dt));
  FightResult out;
  int startFrame = -1, endFrame = -1;
  // The state and pose before the first step are the baseline, so a change in frame 1 already
  // counts.
  int lastState = battle->iAttackState;
  int lastPose = battle->E_Enemy ? battle->E_Enemy->pose() : 0;
  std::optional<engine::Key> key;
  for (int frame = 1;; ++frame) {
    if (key) engine.QueueKey(*key);
    engine.Step(dt);
    // What this frame draws: the player's view and the moments worth a picture.
    const Cue cue = game::VisibleCue(*battle);
    const int state = battle->iAttackState;
    const int pose = battle->E_Enemy ? battle->E_Enemy->pose() : 0;
    // Counts entries into a state, not frames spent in it: a state that lasts twenty frames adds
    // one.
    if (state != lastState) {
      out.strikesTaken += state == 7;
      out.guards += state == 4 || state == 5;
      out.counters += state == 11;
      out.punches += state == 6;
    }
    if (pose != lastPose && pose == game::Enemy::kDamageU && !battle->bGroggy) ++out.countersLanded;
    lastState = state;
    lastPose = pose;
    engine.EndFrame();
    RecordFrame(key);
    if (frame == 1) Mark("start");
    if (cue == Cue::StrikeFromRight || cue == Cue::StrikeFromLeft) Mark("windup");
    if (Shown(battle->GO_GroggyEReady)) Mark("groggy");
    if (Shown(battle->GO_SkillFinish)) Mark("finish");
    if (Shown(battle->GO_BtnNext)) Mark("victory");
    if (Shown(battle->GO_BtnRetry)) Mark("gameover");

    if (startFrame < 0 && !battle->bReady) startFrame = frame;
    if (endFrame < 0 && battle->bGameStatus) endFrame = frame;
    // Once set, endFrame stays, so the result time does not move while the loop plays on for the
    // buttons.
    const bool over = endFrame >= 0;
    if (over && (!setup_.untilButtons || Shown(battle->GO_BtnNext) || Shown(battle->GO_BtnRetry) ||
                 frame - endFrame > kFramesToButtons))
      break;
    // The cap counts from the fight's start; a start sign that never ends counts too.
    if (!over && frame - std::max(startFrame, 0) >= cap) break;
    // Asked only after both exits, so no chosen key is left unplayed when the loop ends.
    key = player->See({frame, cue});
  }
  // Also flushes the last run of keyless frames, without which a replay would stop short.
  Record("dump");

  out.result = endFrame < 0 ? "timeout" : battle->iEHP <= 0 ? "win" : "loss";
  // With frames of 0.5 s, a start at frame 4 and an end at frame 24 give 10 s. A timeout reports
  // the cap itself.
  out.seconds = (endFrame >= 0 ? endFrame - std::max(startFrame, 0) : cap) * static_cast<double>(dt);
  out.hp = battle->iHP;
  out.hpMax = battle->iHPMAX;
  out.enemyHp = battle->iEHP;
  out.enemyHpMax = battle->iEHPMAX;
  return out;
}

std::string Fight::Script(bool moments) const {
  std::string text = "# brawnelle-balance: battle " + std::to_string(setup_.battle) + ", " + ModeName(setup_.mode) +
                     ", player " + setup_.player.Name();
  if (setup_.player.Skilled()) {
    text += " " + std::to_string(static_cast<int>(std::lround(setup_.player.reactionMs))) + " ms, error " +
            std::to_string(static_cast<int>(std::lround(setup_.player.errorRate * 100))) + " %";
  }
  text += ", seed " + std::to_string(setup_.seed) + "\n# replay: brawnelle-driver FILE (the last line dumps the fight's end)\n";
  // Without its moment lines, the frames on both sides of one are one command.
  int frames = 0;
  for (const std::string& line : lines_) {
    const bool moment = line.rfind("# moment ", 0) == 0;
    if (moment && !moments) continue;
    if (!moments && line.rfind("frames ", 0) == 0) {
      // The 7 skips "frames ". With moments left out, "frames 10", a moment and "frames 5" become
      // "frames 15", written before the next other line; the closing dump makes sure the last sum
      // is written.
      frames += std::stoi(line.substr(7));
      continue;
    }
    if (frames > 0) text += "frames " + std::to_string(frames) + "\n";
    frames = 0;
    text += line + "\n";
  }
  return text;
}

}  // namespace balance
