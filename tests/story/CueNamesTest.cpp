// The names a story book's cues call by: a misspelt sound, music operation, sound
// routine or object is reported as the scene is built and again when its line
// plays, and plays nothing; the bank's play operations are the names it knows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryRun.h"
#include "game/audio/SoundsController.h"
#include "game/layout/StoryScene.h"

namespace {

using story_test::FixtureAssets;
using story_test::Script;
using story_test::StoryRun;
using story_test::WithAssets;
namespace story = game::story;

// A book of one stage whose line 2 cues a sound, a music operation, a sound
// routine and an object, and whose routine plays one sound: all spelt by `names`.
struct Names {
  std::string_view sound, music, routine, object, beat;
};

story::StoryBook BookCalling(const Names& names) {
  story::StoryBook b;
  b.part = 1;
  b.scriptKorean = "Data/Part1DataK";
  b.scriptEnglish = "Data/Part1DataE";
  b.portraits = {"Eva"};
  b.routines = {{"PunchSounds", {{names.beat, 0}}}};
  b.stages = {{0, "prologue", {story::Hide("Eva")},
               {{.line = 2,
                 .cue = {story::Sound(names.sound), story::Music(names.music), story::Start(names.routine),
                         story::Show(names.object)}}}}};
  return b;
}

const Names kRight{"PlayKnife", "FadeoutMusic", "PunchSounds", "Eva", "PlayPunch1"};
const Names kMisspelt{"PlayKnif", "FadeOutMusic", "PunchSound", "Eve", "PlayPunch3"};

class CueNames : public ::testing::Test {
 protected:
  CueNames() : assets_(Script(13, {{0, {"prologue", "[start]"}}, {10, {"prologue", "[end]"}}}), ""), run_(WithAssets(assets_.dir())) {}

  void Enter(const story::StoryBook& book) {
    book_ = book;
    run_.engine().scenes().Register("T.Cues", [this](engine::GameObject& root) {
      const game::layout::StorySceneLayout layout{.book = book_, .background1 = "", .background2 = ""};
      auto& c = game::layout::BeginStoryScene(root).AddComponent<story::StoryController>(book_);
      game::layout::BuildStoryScene(root, c, layout);
    });
    run_.Enter(0, "T.Cues");
  }

  // The names of the unknown calls logged so far, in order.
  std::vector<std::string> Unknown() {
    std::vector<std::string> names;
    for (const std::string& line : run_.recorder().Events("unknown-call")) {
      const size_t at = line.find("\"name\":\"") + 8;
      names.push_back(line.substr(at, line.find('"', at) - at));
    }
    return names;
  }

  FixtureAssets assets_;
  StoryRun run_;
  story::StoryBook book_;
};

TEST_F(CueNames, RightNamesReportNothingAndPlay) {
  Enter(BookCalling(kRight));
  EXPECT_TRUE(Unknown().empty());
  run_.PassTitleCard();
  run_.TapTo(2);
  run_.Frame();
  EXPECT_TRUE(Unknown().empty());
  EXPECT_EQ(run_.Count("sound", "\"AS_Knife\""), 1u);
  EXPECT_EQ(run_.Count("sound", "\"AS_Punch1\""), 1u) << "the routine's beat";
  EXPECT_TRUE(run_.Shown("GO_Eva"));
}

TEST_F(CueNames, MisspeltNamesAreReportedAsTheSceneIsBuiltAndWhenTheirLinePlays) {
  Enter(BookCalling(kMisspelt));
  EXPECT_EQ(Unknown(), (std::vector<std::string>{"PlayKnif", "FadeOutMusic", "PunchSound", "Eve", "PlayPunch3"}));
  EXPECT_NE(run_.recorder().Events("unknown-call").front().find(R"("object":"StoryController")"), std::string::npos);

  run_.recorder().Clear();
  run_.PassTitleCard();
  run_.TapTo(2);
  run_.Frame();
  // The object is simply not found (a cue's missing object is left alone); the
  // three calls are reported as they are made, and nothing plays.
  EXPECT_EQ(Unknown(), (std::vector<std::string>{"PlayKnif", "FadeOutMusic", "PunchSound"}));
  EXPECT_EQ(run_.Count("sound", "\"AS_Knife\""), 0u);
}

TEST(SoundNames, EveryPlayOperationOfTheBankResolvesAndNothingElse) {
  using game::SoundsController;
  for (size_t i = 0; i < SoundsController::Table().size(); ++i) {
    const std::string_view source = SoundsController::Table()[i].source;  // "AS_Knife"
    const std::string operation = "Play" + std::string(source.substr(3));
    EXPECT_EQ(SoundsController::EffectNamed(operation), static_cast<SoundsController::Effect>(i)) << operation;
  }
  EXPECT_EQ(SoundsController::EffectNamed("PlayMiss"), SoundsController::MissPunch) << "the one named apart";
  for (const char* wrong : {"", "Play", "Knife", "PlayKnif", "playKnife", "PlayKnifeX"})
    EXPECT_EQ(SoundsController::EffectNamed(wrong), std::nullopt) << wrong;
}

}  // namespace
