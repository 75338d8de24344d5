// The manifest of what each scene reads, as the build learnt it by playing the
// game: every scene is in it, and what a scene's first frame waits for is what
// it shows, not what lies under its title card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Files.h"
#include "engine/SceneFiles.h"
#include "game/state/Catalogue.h"
#include "platform/headless/Runtime.h"

namespace {

engine::SceneFiles Learnt() {
  const std::string file =
      engine::files::Join(platform::headless::Options::DefaultAssetDir(), engine::SceneFiles::kFileName);
  return engine::SceneFiles::Parse(engine::files::Read(file).value_or(std::string()));
}

bool Lists(const std::vector<std::string>& files, const std::string& file) {
  return std::find(files.begin(), files.end(), file) != files.end();
}

TEST(SceneManifest, EveryScenesFilesAndWhatItsFirstFrameShowsAreLearnt) {
  const engine::SceneFiles manifest = Learnt();
  std::vector<std::string> scenes = {"01.Intro", "02.Menu", "03.End"};
  for (const game::StageInfo& stage : game::Stages()) scenes.emplace_back(stage.scene);
  for (const game::BattleInfo& battle : game::Battles()) scenes.emplace_back(battle.scene);
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    EXPECT_FALSE(manifest.Of(scene).empty());
    EXPECT_FALSE(manifest.FirstDrawn(scene).empty());
    for (const std::string& file : manifest.FirstDrawn(scene)) EXPECT_TRUE(Lists(manifest.Of(scene), file)) << file;
  }
  // A battle's first frame: its ground and its enemy standing.
  EXPECT_TRUE(Lists(manifest.FirstDrawn("01.Act1"), "Img_Battle/act01.png"));
  EXPECT_TRUE(Lists(manifest.FirstDrawn("01.Act1"), "Img_Enemy1/00.idle.png"));
  // The Prologue opens under its title card: the card is waited for, the
  // background set up beneath it is not.
  EXPECT_TRUE(Lists(manifest.FirstDrawn("00.Prologue"), "Img_Story/cover_part1.png"));
  EXPECT_FALSE(Lists(manifest.FirstDrawn("00.Prologue"), "Img_Background/prologue_a.png"));
  EXPECT_TRUE(Lists(manifest.Of("00.Prologue"), "Img_Background/prologue_a.png"));
}

}  // namespace
