/*
 * Builds the small pieces scenes are assembled from: each helper creates a child under the given
 * parent, adds its components and returns a reference, so the caller can go on to set an anchor,
 * outline or completion call. Sprites and clips come from the engine's resources. The game state
 * helpers work on one shared instance, which has to exist before the controllers that use it.
 */
#include "game/layout/Common.h"

#include "engine/AudioSource.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Texts.h"
#include "game/state/Singleton.h"

namespace game::layout {

using namespace engine;

GameObject& AddGameState(GameObject& root) {
  GameObject& object = root.CreateChild("Singleton");
  // The music source comes first: the game state takes the object's first source.
  auto& music = object.AddComponent<AudioSource>();
  music.loop = true;
  music.name = "AS_Music";
  object.AddComponent<Singleton>();
  return object;
}

std::string LoadingWord(Engine& engine) {
  static constexpr Texts kLoading{"로딩 중...", "読み込み中...", "Loading..."};
  return std::string(kLoading.For(engine.platform().Language()));
}

// Returns true when this call had to create the state, and false when an instance was already
// there and is left untouched. A scene loaded on its own can use the result to decide whether the
// new state still needs setting up.
bool EnsureGameState(GameObject& root) {
  if (Singleton::instance) return false;
  AddGameState(root);
  return true;
}

SoundsController& AddSoundBank(GameObject& root) {
  GameObject& object = root.CreateChild("SoundsController");
  for (const auto& entry : SoundsController::Table()) {
    auto& source = object.AddComponent<AudioSource>();
    source.name = std::string(entry.source);
    source.clip = root.engine().resources().LoadClip(std::string(entry.clip));
  }
  // The controller goes on last, when each table row already has its named source and clip on this
  // object.
  return object.AddComponent<SoundsController>();
}

GameObject& AddImage(GameObject& parent, std::string name, const std::string& sprite, Vec3 position, Vec2 size,
                     Color color) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = position;
  object.size = size;
  auto& image = object.AddComponent<Image>(parent.engine().resources().LoadSprite(sprite), color);
  // Pictures are opted out of raycasts, so one drawn over a button does not take its touches.
  // AddPanel and AddButton leave the flag at its default.
  image.raycastTarget = false;
  return object;
}

GameObject& AddPanel(GameObject& parent, std::string name, Vec2 size, Color color, Vec3 position) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = position;
  object.size = size;
  object.AddComponent<Image>(nullptr, color);
  return object;
}

GameObject& AddLabel(GameObject& parent, std::string name, std::string text, int fontSize, Vec3 position, Vec2 size,
                     Color color, Align align) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = position;
  object.size = size;
  object.AddComponent<Text>(std::move(text), fontSize, color, align);
  return object;
}

GameObject& AddButton(GameObject& parent, std::string name, const std::string& sprite, Vec3 position, Vec2 size,
                      GameObject& target, std::string method) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = position;
  object.size = size;
  // An empty sprite name gives an image with no sprite and zero alpha: an invisible touch area, as
  // with the canvas-sized OnClickTouch of the ending scene.
  object.AddComponent<Image>(sprite.empty() ? nullptr : parent.engine().resources().LoadSprite(sprite),
                             sprite.empty() ? Color{1, 1, 1, 0} : Color::White());
  auto& button = object.AddComponent<Button>();
  // The method travels as a string, so the compiler will not catch a misspelt name.
  button.onClick.push_back(Call(target, std::move(method)));
  button.touchSize = {kFingertip, kFingertip};
  return object;
}

GameObject& AddSheetImage(GameObject& parent, std::string name, const std::string& sheet, size_t index,
                          Vec3 position, Vec2 size) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = position;
  object.size = size;
  auto& image = object.AddComponent<Image>(parent.engine().resources().SheetSprite(sheet, index));
  image.raycastTarget = false;
  return object;
}

// Each call adds another player to the object. With autoPlay false the tracks wait to be started
// from elsewhere.
TweenPlayer& AddTween(GameObject& object, std::vector<TweenPlayer::Track> tracks, bool autoPlay) {
  auto& player = object.AddComponent<TweenPlayer>();
  player.tracks = std::move(tracks);
  player.autoPlay = autoPlay;
  return player;
}

}  // namespace game::layout
