#pragma once
// The builder every story scene shares. A chapter scene is a layout: its pictures,
// which effects it has, its portraits and their places; the builder makes the
// objects, wires them into the story controller and configures the tweens and
// animations that call the controller back.
//
//   void BuildCh1(engine::GameObject& root) {
//     const StorySceneLayout layout{
//         .book = story::Part1Book(),
//         .background1 = "Img_Background/ch01_a", .background2 = "Img_Background/ch01_b",
//         .knifeEvade = true, .shuriken = true};
//     BuildStoryScene<story::Story1Controller>(root, layout);
//   }
//
// Objects, back to front: the stage (GO_Background1, GO_Background2, the portraits
// GO_Eva ..., GO_Illur1..3, the effects, GO_BlackBackground), GO_Screen, the text
// box, the backlog (GO_LogBackground with the list GO_LogScroll inside it), the
// title card, the buttons, the loading screen, the settings popup.

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game::story {
class StoryController;
struct StoryBook;
}  // namespace game::story

namespace game::layout {

inline constexpr float kPortraitY = 145;

// Where a portrait stands when the scene starts. Portraits not listed stand at
// x = 0, y = kPortraitY, facing right, with their everyday picture.
struct PortraitPlacement {
  std::string_view name;       // "Eva"
  std::string_view sprite{};   // empty: the character's everyday picture
  engine::Vec3 position{0, kPortraitY, 0};
  bool facingLeft = false;     // drawn mirrored (x scale -1)
};

struct StorySceneLayout {
  const story::StoryBook& book;
  std::string_view background1;
  std::string_view background2;
  std::vector<std::string_view> illustrations{};  // GO_Illur1, GO_Illur2, GO_Illur3 (as many as given)
  bool smoke = false;
  bool knifeEvade = false;
  bool shuriken = false;
  bool rain = false;           // the rain particles PS_Rain
  bool review = false;         // the review request popup GO_Review
  std::vector<PortraitPlacement> placements{};
};

// How long a portrait's entrance takes before it reports to CallbackEnd.
inline constexpr float kEntranceSeconds = 0.4f;
// How long the shuriken flies before it reports to CallbackEnd.
inline constexpr float kShurikenSeconds = 0.6f;
// How long the title card takes to appear before CallbackCoverOff.
inline constexpr float kCoverInSeconds = 0.5f;

// The everyday picture of a character ("Img_Character/00" for Eva).
std::string_view EverydayPortrait(std::string_view character);

// The first objects of a story scene: the game state, when no game state survives
// from an earlier scene (a story scene loaded on its own, in tests or the driver),
// then the object "StoryController" that the controller goes on.
engine::GameObject& BeginStoryScene(engine::GameObject& root);

// Builds the rest of the scene under `root` around `controller` (on the object
// BeginStoryScene made): the sound bank, the stage, the text box, the backlog, the
// title card, the buttons, the loading screen and the settings popup, and wires
// every field.
void BuildStoryScene(engine::GameObject& root, story::StoryController& controller, const StorySceneLayout& layout);

// Both steps with the Part's controller class.
template <class Controller>
Controller& BuildStoryScene(engine::GameObject& root, const StorySceneLayout& layout) {
  auto& controller = BeginStoryScene(root).AddComponent<Controller>();
  BuildStoryScene(root, controller, layout);
  return controller;
}

}  // namespace game::layout
