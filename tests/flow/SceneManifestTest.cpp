// The manifest of what each scene reads, as the build learnt it by playing the
// game: every scene is in it, what a scene's first frame waits for is what it
// shows, not what lies under its title card, and every file the game can show
// is a file of some scene, its own or one it may show later on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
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

// Art in the asset folder that no code of the game names: drawn for screens the
// game does without, so no scene shows it and none lists it.
const std::set<std::string> kUnusedArt = {
    "Img_Character/07.png",  // Sima worried: her scenes use her other faces
    "Img_Effect/puff.png", "Img_Effect/ring.png", "Img_Effect/shield_burst.png",
    "Img_UI/review_art.png", "Img_UI/ribbon.png",
    "Img_UI/btn_close.png", "Img_UI/btn_exit.png", "Img_UI/btn_gold_s.png", "Img_UI/btn_green.png",
    "Img_UI/btn_grey.png", "Img_UI/btn_home.png", "Img_UI/btn_next.png", "Img_UI/btn_prev.png",
    "Img_UI/btn_retry.png", "Img_UI/btn_share.png", "Img_UI/btn_store.png", "Img_UI/btn_tutorial.png",
    "Img_UI/icon_check.png", "Img_UI/icon_check_w.png", "Img_UI/icon_close.png", "Img_UI/icon_close_w.png",
    "Img_UI/icon_gear.png", "Img_UI/icon_home.png", "Img_UI/icon_home_w.png", "Img_UI/icon_lock.png",
    "Img_UI/icon_lock_w.png", "Img_UI/icon_log.png", "Img_UI/icon_log_w.png", "Img_UI/icon_music.png",
    "Img_UI/icon_music_w.png", "Img_UI/icon_next.png", "Img_UI/icon_next_w.png", "Img_UI/icon_play.png",
    "Img_UI/icon_play_w.png", "Img_UI/icon_prev.png", "Img_UI/icon_prev_w.png", "Img_UI/icon_question.png",
    "Img_UI/icon_question_w.png", "Img_UI/icon_share.png", "Img_UI/icon_share_w.png", "Img_UI/icon_skip.png",
    "Img_UI/icon_skip_w.png", "Img_UI/icon_sound.png", "Img_UI/icon_sound_w.png", "Img_UI/icon_star.png",
    "Img_UI/icon_vibration.png", "Img_UI/icon_vibration_w.png",
};

TEST(SceneManifest, EveryFileTheGameCanShowIsInASceneOwnOrLater) {
  const engine::SceneFiles manifest = Learnt();
  std::set<std::string> listed;
  for (const std::string& scene : manifest.scenes()) {
    listed.insert(manifest.Of(scene).begin(), manifest.Of(scene).end());
    listed.insert(manifest.Later(scene).begin(), manifest.Later(scene).end());
  }
  const std::filesystem::path root = platform::headless::Options::DefaultAssetDir();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string file = entry.path().lexically_relative(root).generic_string();
    if (!entry.is_regular_file() || file == engine::SceneFiles::kFileName) continue;
    ++files;
    if (kUnusedArt.count(file))
      EXPECT_FALSE(listed.count(file)) << file << " is shown after all: take it out of the unused art";
    else
      EXPECT_TRUE(listed.count(file)) << file << " is in no scene's list, so nothing fetches it ahead of the scene";
  }
  EXPECT_GT(files, static_cast<int>(kUnusedArt.size()));
  for (const std::string& file : kUnusedArt) EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
}

TEST(SceneManifest, EveryBattleMayShowTheTutorialsPagesWithoutReadingThemAhead) {
  const engine::SceneFiles manifest = Learnt();
  for (const game::BattleInfo& battle : game::Battles()) {
    SCOPED_TRACE(battle.scene);
    const std::string scene(battle.scene);
    EXPECT_TRUE(Lists(manifest.Of(scene), "Img_Tutorial/1.png")) << "the popup's first page is built with the scene";
    for (int page = 3; page <= 6; ++page) {
      const std::string file = "Img_Tutorial/" + std::to_string(page) + ".png";
      EXPECT_TRUE(Lists(manifest.Later(scene), file)) << file;
      EXPECT_FALSE(Lists(manifest.Of(scene), file)) << file << " would be decoded before every battle";
    }
  }
}

}  // namespace
