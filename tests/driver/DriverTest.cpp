// The driver reads a whole script before anything runs, replays a session exactly,
// and describes the scene and the game in its dumps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/driver/Driver.h"
#include "app/driver/Script.h"

namespace {

// The first mistake of a script, found on reading it or on running it.
driver::Outcome Mistake(const std::string& script) {
  const driver::ParsedScript parsed = driver::ParseScript(script);
  if (parsed.error) return parsed.error;
  driver::Driver game;
  return game.Run(parsed.commands);
}

std::vector<std::string> Play(const std::string& script) {
  const driver::ParsedScript parsed = driver::ParseScript(script);
  EXPECT_FALSE(parsed.error) << parsed.error->what();
  driver::Driver game;
  const driver::Outcome error = game.Run(parsed.commands);
  EXPECT_FALSE(error) << error->what();
  return game.log();
}

int ErrorLine(const std::string& script) {
  const driver::Outcome error = Mistake(script);
  return error ? error->line : 0;
}

TEST(DriverScript, MistakesAreReportedAtTheirLine) {
  struct Case {
    const char* script;
    int line;
  } cases[] = {
      {"wait 1\njump 3\n", 2},               // unknown command
      {"# comment\n\nframes many\n", 3},     // wrong kind of argument
      {"tap\n", 1},                          // missing argument
      {"seed 4\nwait 1\nlang Korean\n", 3},  // set-up after the first frame
      {"wait 1\ntap GO_Nothing\n", 2},       // unknown object
      {"wait 1\nload 77.Nowhere\n", 2},      // unknown scene
      {"wait 1\nkey escape\n", 2},           // unknown key
      {"pref ../x 1\n", 1},                  // a key that is not a plain name
      {"wait 1\nwheel GO_Nothing 1\n", 2},   // the wheel over an unknown object
      {"wait 1\nwheel OnClickPart1 up\n", 2}, // notches are a number
      {"wait 1\nwait 1e30\n", 2},            // waits no frame count can hold
      {"wait inf\n", 1},
      {"wait nan\n", 1},
      {"wait -0.5\n", 1},
      {"wait 3600.5\n", 1},                  // more than an hour at once
      {"tap nan 0\n", 1},                    // not a point of the canvas
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorLine(c.script), c.line) << c.script;
}

TEST(DriverScript, AWaitOutOfRangeSaysWhatItTakes) {
  const driver::Outcome error = Mistake("wait 1e30\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->what(), "line 1: 'wait' takes 0 to 3600 seconds");
  EXPECT_FALSE(Mistake("wait 0\nwait 3600\nquit\n")) << "the ends of the range are waits";
}

TEST(DriverScript, TheSameScriptGivesTheSameLog) {
  const std::string script =
      "seed 9\nlang Japanese\nwait 4\ntap OnClickSettings\nwait 0.3\ndrag GO_Setting/S_SoundVolume 0.4\n"
      "key back\nwait 0.5\ntap OnClickPart1\nwait 0.2\ntap GO_ListPart1/OnClickStart\nwait 1\n";
  const auto first = Play(script);
  EXPECT_EQ(first, Play(script));
  EXPECT_GT(first.size(), 10u);
}

TEST(DriverScript, DumpDescribesObjectsAndTheGameState) {
  const auto log = Play("pref MaxChapter 9\nwait 4\ndump\n");
  ASSERT_FALSE(log.empty());
  const std::string& dump = log.back();
  EXPECT_NE(dump.find("\"event\":\"dump\""), std::string::npos);
  EXPECT_NE(dump.find("\"scene\":\"02.Menu\""), std::string::npos);
  EXPECT_NE(dump.find("{\"path\":\"Btn_Part2\",\"shown\":true"), std::string::npos);
  EXPECT_NE(dump.find("\"iMaxChapter\":9"), std::string::npos);
  EXPECT_NE(dump.find("\"music\":{\"clip\":\"Music/Menu\""), std::string::npos);
}

TEST(DriverScript, TapsAndSlidersGoThroughTheRealInput) {
  const auto log = Play("wait 4\ntap OnClickSettings\nwait 0.2\ndrag GO_Setting/S_MusicVolume 0.25\ntap 0 -620\n");
  std::string all;
  for (const auto& line : log) all += line + "\n";
  EXPECT_NE(all.find("\"event\":\"tap\",\"target\":\"OnClickSettings\""), std::string::npos);
  EXPECT_NE(all.find("\"key\":\"MusicVolume\",\"value\":\"0.25\""), std::string::npos);
  EXPECT_NE(all.find("\"missed\":true"), std::string::npos);
}

TEST(DriverScript, DragSetsTheVibrationSwitchToTheEndItNames) {
  // A tap flips the switch; dragging it to the end it is at changes nothing.
  const auto log = Play(
      "wait 4\ntap OnClickSettings\nwait 0.2\ndrag GO_Setting/S_Vibration 1\ndrag GO_Setting/S_Vibration 0\n"
      "drag GO_Setting/S_Vibration 0\ndump\n");
  size_t taps = 0;
  for (const auto& line : log) taps += line.find("\"target\":\"GO_Setting/S_Vibration\"") != std::string::npos;
  EXPECT_EQ(taps, 1u);
  EXPECT_NE(log.back().find("\"bVibration\":false"), std::string::npos);
}

// The PNG's width and height from its header.
std::pair<uint32_t, uint32_t> PictureSize(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  auto word = [&](int at) {
    return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 | head[at + 3];
  };
  return {word(16), word(20)};
}

TEST(DriverScript, ShotsHaveTheScreensSizeAndShape) {
  const auto folder = std::filesystem::temp_directory_path() / ("brawnelle-driver-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (auto [w, h] : {std::pair{1080u, 2400u}, {720u, 1280u}, {1536u, 2048u}}) {
    const auto png = folder / (std::to_string(w) + "x" + std::to_string(h) + ".png");
    Play("screen " + std::to_string(w) + " " + std::to_string(h) + "\nwait 4\nshot " + png.string() + "\n");
    EXPECT_EQ(PictureSize(png), (std::pair{w, h}));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
