#pragma once
// The short note the player sees the first time in a session that progress could
// not be saved (a full disk, a storage quota used up, a folder that refuses
// writes). It is shown once, for a few seconds, and later failures stay quiet:
// the game plays on, and every later save tries again.
//
// The game state owns it, so it outlives scene changes; since the surviving
// objects are drawn under the scene, the note's object is put on top of the
// active scene and made again in the next one while its time lasts.

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class SaveNote {
 public:
  static constexpr const char* kObjectName = "GO_SaveNote";
  static constexpr float kSeconds = 3;

  // Once a frame: shows the note at the first failed save, keeps it on the
  // active scene, and takes it away when its time is up.
  void Update(engine::Engine& engine);
  // The note's text in `language`.
  static std::string_view Text(std::string_view language);

 private:
  engine::GameObject* Shown(engine::Engine& engine) const;
  bool noted_ = false;
  float left_ = 0;
};

}  // namespace game
