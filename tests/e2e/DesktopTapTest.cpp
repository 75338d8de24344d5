// The desktop executable end to end: under Xvfb with the dummy sound driver, a
// click on the main menu's first Part button travels X -> SDL -> the engine's hit
// test, and F12 saves the presented frame. The headless runtime, running the same
// scenes, says where the button is and what the tap must do.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/layout/Scenes.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/DesktopRuntime.h"
#include "engine/ScreenFit.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kButton = "OnClickPart1";
constexpr int kScreenHeight = 1024;  // of the virtual display

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The part of a log line from its event on: the same in the headless log and the
// desktop trace, whose frame and time fields differ.
std::string FromEvent(const std::string& line) {
  const size_t at = line.find("\"event\"");
  return at == std::string::npos ? std::string() : line.substr(at);
}

TEST(DesktopEndToEnd, TapOnTheMenuThroughTheRealInputPathAndScreenshot) {
  for (const char* tool : {"xvfb-run", "xdotool"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed (Debian packages xvfb and xdotool)";

  // Where the button is, and the sounds its tap plays, from the headless game.
  platform::headless::Runtime headless({.language = "English", .seed = 1});
  game::RegisterScenes(headless.engine());
  headless.Load("02.Menu");
  headless.Wait(3);
  engine::GameObject* button = headless.Find(kButton);
  ASSERT_NE(button, nullptr) << "the main menu has no " << kButton;
  const engine::Vec3 at = button->WorldPosition();
  headless.recorder().Clear();
  ASSERT_TRUE(headless.Tap(kButton));
  headless.Frames(10);
  std::vector<std::string> expectedSounds;
  for (const std::string& line : headless.recorder().Events("sound")) expectedSounds.push_back(FromEvent(line));

  const SDL_Point window = platform::InitialWindowSize(kScreenHeight);
  const engine::ScreenFit box = engine::ScreenFit::For(window.x, window.y);
  const int x = static_cast<int>(box.PixelX(at.x)), y = static_cast<int>(box.PixelY(at.y));

  const fs::path out = fs::temp_directory_path() / ("brawnelle-e2e-" + std::to_string(::getpid()));
  fs::remove_all(out);
  fs::create_directories(out);
  std::ostringstream command;
  command << "xvfb-run -a -s '-screen 0 1280x" << kScreenHeight << "x24' sh '" << BRAWNELLE_E2E_SCRIPT << "' '"
          << BRAWNELLE_EXE << "' '" << out.string() << "' " << x << ' ' << y << " > '" << (out / "run.log").string()
          << "' 2>&1";
  const int status = std::system(command.str().c_str());
  std::stringstream runText;
  for (const char* log : {"run.log", "trace.log"}) {
    std::ifstream in(out / log);
    runText << "--- " << log << "\n" << in.rdbuf() << "\n";
  }
  ASSERT_EQ(status, 0) << "the scripted run failed:\n" << runText.str();

  // The tap reached the button through the hit test, and did what it does headless.
  const std::vector<std::string> trace = Lines(out / "trace.log");
  size_t tapLine = trace.size();
  for (size_t i = 0; i < trace.size(); ++i)
    if (trace[i].find("\"event\":\"tap\"") != std::string::npos) {
      tapLine = i;
      break;
    }
  ASSERT_LT(tapLine, trace.size()) << "no tap in the trace";
  EXPECT_NE(trace[tapLine].find(std::string("\"target\":\"") + kButton + "\""), std::string::npos) << trace[tapLine];
  std::vector<std::string> soundsAfterTap;
  for (size_t i = tapLine + 1; i < trace.size(); ++i)
    if (trace[i].find("\"event\":\"sound\"") != std::string::npos) soundsAfterTap.push_back(FromEvent(trace[i]));
  for (const std::string& sound : expectedSounds)
    EXPECT_NE(std::find(soundsAfterTap.begin(), soundsAfterTap.end(), sound), soundsAfterTap.end()) << sound;

  // The presented frame: the window's size, and a picture rather than a blank.
  SDL_Surface* loaded = IMG_Load((out / "shot.png").c_str());
  ASSERT_NE(loaded, nullptr) << "no readable screenshot";
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(shot->w, window.x);
  EXPECT_EQ(shot->h, window.y);
  std::set<Uint32> colours;
  for (int row = 0; row < shot->h; row += 4) {
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + row * shot->pitch);
    for (int col = 0; col < shot->w; col += 4) colours.insert(pixels[col] & 0xFFFFFF);
  }
  SDL_FreeSurface(shot);
  EXPECT_GT(colours.size(), 50u) << "the screenshot is (nearly) one colour";
  fs::remove_all(out);
}

}  // namespace
