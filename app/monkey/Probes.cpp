#include "app/monkey/Probes.h"

#include "app/monkey/EventPicker.h"
#include "game/battle/GameController.h"
#include "game/menus/SettingController.h"
#include "game/story/StoryController.h"

namespace monkey {

namespace {

// A story waits for taps, a battle's turn clock passes the turn within ten seconds:
// twenty seconds without any change is a stall.
constexpr int kProgressFrames = 20 * 60;
constexpr int kTapEveryFrames = 30;
// Each round of the way out is one Back press or one tap and a second to let the
// popup close or the scene load; the intro and a loading screen take a few rounds.
constexpr int kEscapeRounds = 15;
constexpr int kRoundFrames = 60;

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Whether a tap at the button's centre reaches it (nothing else lies over it).
bool Reachable(platform::headless::Runtime& run, engine::GameObject* button) {
  if (!Shown(button)) return false;
  const engine::Vec3 at = button->WorldPosition();
  for (const engine::GameObject* hit = run.engine().HitTest({at.x, at.y}); hit; hit = hit->parent())
    if (hit == button) return true;
  return false;
}

// The main-menu button the player would tap now: the settings popup's when it is
// up, else the battle result's; none when another popup covers it.
engine::GameObject* MainMenuButton(platform::headless::Runtime& run, const SceneView& view) {
  engine::GameObject* main = nullptr;
  for (game::PopupController* popup : view.popups)
    if (auto* settings = dynamic_cast<game::SettingController*>(popup)) main = settings->GO_Main;
  if (view.popups.empty() && view.battle) main = view.battle->GO_BtnMainMenu;
  return Reachable(run, main) ? main : nullptr;
}

}  // namespace

std::optional<Finding> ProbeProgress(Session& session) {
  const SceneView start = SceneView::Of(session.run());
  if (start.kind != SceneKind::Story && start.kind != SceneKind::Battle) return std::nullopt;
  if (!start.popups.empty()) return std::nullopt;
  if (start.battle && start.battle->bGameStatus) return std::nullopt;  // the result waits for a button
  if (start.story && start.story->bLog) return std::nullopt;           // the backlog is being read
  const std::string before = start.Progress();
  for (int frames = 0; frames < kProgressFrames; frames += kTapEveryFrames) {
    const SceneView view = SceneView::Of(session.run());
    if (view.kind == SceneKind::Story)
      if (engine::GameObject* screen = view.LargestButton()) session.Send({TapLine(session.run(), *screen)});
    session.Send({"frames " + std::to_string(kTapEveryFrames)});
    const SceneView after = SceneView::Of(session.run());
    if (!after.popups.empty() || after.Progress() != before || session.quit()) return std::nullopt;
  }
  return Finding{"progress", start.scene + " showed no progress in " + std::to_string(kProgressFrames) +
                                 " frames with no popup up"};
}

std::optional<Finding> ProbeEscape(Session& session) {
  for (int round = 0; round < kEscapeRounds; ++round) {
    if (session.quit()) return std::nullopt;
    const SceneView view = SceneView::Of(session.run());
    engine::GameObject* main = view.kind == SceneKind::Menu ? nullptr : MainMenuButton(session.run(), view);
    session.Send({main ? TapLine(session.run(), *main) : "key back", "frames " + std::to_string(kRoundFrames)});
  }
  if (session.quit()) return std::nullopt;
  const SceneView view = SceneView::Of(session.run());
  return Finding{"escape", "Back and the main-menu buttons did not leave the game in " +
                               std::to_string(kEscapeRounds) + " rounds; it is still in " + view.scene};
}

}  // namespace monkey
