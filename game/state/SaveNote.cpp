/*
 * Shows a timed note once progress could not be saved. Update latches the first failure it sees,
 * then counts the time down each frame, looking the note up by name under the scene root instead
 * of keeping a pointer that a scene change would leave dangling.
 */
#include "game/state/SaveNote.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/menus/Texts.h"

namespace game {

namespace {

constexpr Texts kNote{"진행 상황을 저장하지 못했습니다", "進行状況を保存できませんでした", "Progress could not be saved"};

// A dark strip near the bottom of the screen; it takes no taps.
void Build(engine::Engine& engine) {
  engine::GameObject& note = engine.sceneRoot().CreateChild(SaveNote::kObjectName);
  note.position = {0, -520, 0};
  note.size = {640, 88};
  note.anchor = engine::Anchor::Bottom;
  note.AddComponent<engine::Image>(nullptr, engine::Color{0, 0, 0, 0.75f}).raycastTarget = false;
  engine::GameObject& label = note.CreateChild("Text");
  label.size = {600, 80};
  label.AddComponent<engine::Text>(std::string(SaveNote::Text(engine.platform().Language())), 30);
}

}  // namespace

std::string_view SaveNote::Text(std::string_view language) { return kNote.For(language); }

// An object already marked for destruction does not count as shown.
engine::GameObject* SaveNote::Shown(engine::Engine& engine) const {
  for (const auto& child : engine.sceneRoot().children())
    if (child->name() == kObjectName && !child->pendingDestroy()) return child.get();
  return nullptr;
}

void SaveNote::Update(engine::Engine& engine) {
  if (!noted_ && engine.prefs().failedSaves() > 0) {
    noted_ = true;
    left_ = kSeconds;
  }
  // Nothing is left before the first failure and after the note's time, so those frames stop here.
  if (left_ <= 0) return;
  // Unscaled time lets the note run out even while the game's time scale is 0.
  left_ -= engine.time().unscaledDeltaTime;
  engine::GameObject* shown = Shown(engine);
  if (left_ <= 0) {
    if (shown) engine.Destroy(*shown);
    return;
  }
  // A new scene took the old one's note with it.
  if (!shown) Build(engine);
}

}  // namespace game
