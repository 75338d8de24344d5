// A chapter asks for the pictures of its sprite steps as its script is read, so
// that a face the script changes to many lines on is among the scene's noted
// pictures from the first frame: the desktop reads it behind the scene's fade
// instead of in the frame of the tap that shows it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryRun.h"
#include "engine/Engine.h"

namespace {

using story_test::StoryRun;

struct LaterFaces {
  int stage;
  const char* scene;
  // Pictures that sprite steps of the segment show only after many taps, in
  // script order; the last is the portrait's.
  std::vector<const char*> pictures;
  const char* portrait;
};

const LaterFaces kChapters[] = {
    // Eva's fighting face on line 131 (a tap's cue), then Charlotte hit by the
    // shuriken on line 176 (after her shake); the segment opens on line 88.
    {11, "01.Ch1", {"Img_Character/02", "Img_Character/21"}, "Charlotte"},
    // The witch's sorrow after her shake on line 233, from the Part's own table;
    // the segment opens on line 203.
    {162, "16.Ch16", {"Img_Character/49"}, "Fiona"},
};

void PrintTo(const LaterFaces& chapter, std::ostream* out) { *out << chapter.scene << " stage " << chapter.stage; }

class PicturesAhead : public testing::TestWithParam<LaterFaces> {};

TEST_P(PicturesAhead, LaterSpriteStepsAreNotedInScriptOrderFromTheChaptersFirstFrame) {
  const LaterFaces& chapter = GetParam();
  StoryRun run;
  run.Enter(chapter.stage, chapter.scene);
  // Asked for, not shown: the portrait still wears its opening face.
  EXPECT_NE(run.Sprite(chapter.portrait), chapter.pictures.back());

  const engine::Resources& resources = run.engine().resources();
  const std::vector<std::string>& noted = resources.sceneFiles();
  auto previous = noted.begin();
  for (const char* picture : chapter.pictures) {
    const std::string file = resources.Resolve(picture, {".png", ".svg"});
    ASSERT_FALSE(file.empty()) << picture;
    const auto at = std::find(noted.begin(), noted.end(), file);
    ASSERT_NE(at, noted.end()) << picture << " is not among the scene's pictures";
    EXPECT_GE(at, previous) << picture << " is asked for before a picture the script shows earlier";
    previous = at;
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, PicturesAhead, testing::ValuesIn(kChapters),
                         [](const auto& p) { return "Stage" + std::to_string(p.param.stage); });

}  // namespace
