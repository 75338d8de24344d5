#include "game/layout/StoryScenes.h"

#include <string_view>
#include <vector>

#include "engine/SceneManager.h"
#include "game/layout/StoryScene.h"
#include "game/story/Story1Controller.h"

namespace game::layout {

namespace {

// The illustrations of Part 1 (faded in over the stage by the cues).
constexpr std::string_view kIllustrations[] = {
    "Img_Illust/ch02_1",  // the princess's whistle calls her retainers
    "Img_Illust/ch02_2",  // the fight on the bridge
    "Img_Illust/ch04_1",  // the torn warning poster of the five beasts
    "Img_Illust/ch06_1",  // Pig on the beams, knives raining on the inn
    "Img_Illust/ch06_2",  // archers on the roofs, the beasts around the inn
    "Img_Illust/ch07_1",  // Eva holding the wounded Shrimp in the alley
    "Img_Illust/ch07_2",  // the fire fist bends the cage, Olivia steps free
    "Img_Illust/ch07_3",  // Eva running into the night with Sima
};

struct Chapter {
  const char* scene;
  const char* background1;
  const char* background2;
  std::vector<std::string_view> illustrations;
  bool smoke = false;
  bool knifeEvade = false;
  bool shuriken = false;
  // Those who take the right-hand side when they first step aside: they start
  // mirrored, facing the one who stands opposite. The cues turn them as they cross.
  std::vector<std::string_view> facingLeft{};
};

const std::vector<Chapter>& Chapters() {
  static const std::vector<Chapter> kChapters = {
      {"00.Prologue", "Img_Background/prologue_a", "Img_Background/prologue_b", {}, false, false, false,
       {"Rachel", "Vodi"}},
      // The princess walks in from the right in chapter 1 and turns at the knives.
      {"01.Ch1", "Img_Background/ch01_a", "Img_Background/ch01_b", {}, false, true, true,
       {"Eva", "Clam", "Tuna", "Charlotte"}},
      {"02.Ch2", "Img_Background/ch02_a", "Img_Background/ch02_b", {kIllustrations[0], kIllustrations[1]}, false, true,
       false, {"Blowfish", "Charlotte", "Olivia", "Tuna"}},
      {"03.Ch3", "Img_Background/ch03_a", "Img_Background/ch03_b", {}, false, false, false, {"Mark"}},
      {"04.Ch4", "Img_Background/ch04_a", "Img_Background/ch04_b", {kIllustrations[2]}, false, true, false,
       {"Jellyfish", "Olivia", "Rabbit", "Blowfish"}},
      {"05.Ch5", "Img_Background/ch05_a", "Img_Background/ch05_b", {}, false, false, false, {"Sima", "Rachel", "Liam"}},
      {"06.Ch6", "Img_Background/ch06_a", "Img_Background/ch06_b", {kIllustrations[3], kIllustrations[4]}, true, false,
       false, {"Rachel", "Deer", "Pig", "Clam", "Olivia", "Ethan"}},
      {"07.Ch7", "Img_Background/ch07_a", "Img_Background/ch07_b",
       {kIllustrations[5], kIllustrations[6], kIllustrations[7]}, true, false, false,
       {"Blowfish", "Charlotte", "Shrimp", "Deer", "Liam"}},
  };
  return kChapters;
}

}  // namespace

void RegisterStoryScenes(engine::SceneManager& scenes) {
  for (const Chapter& chapter : Chapters()) {
    scenes.Register(chapter.scene, [&chapter](engine::GameObject& root) {
      std::vector<PortraitPlacement> placements;
      for (std::string_view name : chapter.facingLeft) placements.push_back({.name = name, .facingLeft = true});
      const StorySceneLayout layout{.book = story::Part1Book(),
                                .background1 = chapter.background1,
                                .background2 = chapter.background2,
                                .illustrations = chapter.illustrations,
                                .smoke = chapter.smoke,
                                .knifeEvade = chapter.knifeEvade,
                                .shuriken = chapter.shuriken,
                                .placements = placements};
      BuildStoryScene<story::Story1Controller>(root, layout);
    });
  }
}

}  // namespace game::layout
