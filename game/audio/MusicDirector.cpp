// The music operations of the game state: which track plays in which scene and
// battle, and the fades that run on across scene loads.

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

struct SceneTrack {
  std::string_view scene;  // empty: the row tests the stage code instead
  int stage;               // -1: any
  const char* track;
};

// Tested in order; the first row that matches decides.
constexpr std::array kSceneTracks = std::to_array<SceneTrack>({
    {"01.Intro", -1, "Music/Menu"},       {"02.Menu", -1, "Music/Menu"},
    {"00.Prologue", -1, "Music/Prologue"}, {"19.Epilogue", -1, "Music/Epilogue"},
    {"03.End", -1, "Music/End"},          {"02.Ch2", -1, "Music/Mystery"},
    {"05.Ch5", -1, "Music/Mystery"},      {"09.Ch9", -1, "Music/Mystery"},
    {"11.Ch11", -1, "Music/Mystery"},     {"18.Ch18", -1, "Music/Mystery"},
    {"", 31, "Music/Story2"},             {"", 61, "Music/Story2"},
    {"12.Ch12", -1, "Music/Story2"},      {"14.Ch14", -1, "Music/Story2"},
    {"16.Ch16", -1, "Music/Story2"},      {"07.Ch7", -1, "Music/Story3"},
    {"10.Ch10", -1, "Music/Story3"},      {"13.Ch13", -1, "Music/Story3"},
    {"17.Ch17", -1, "Music/Story3"},
});
constexpr const char* kDefaultSceneTrack = "Music/Story";

struct BattleTrack {
  int stage;
  const char* track;
};
constexpr std::array kBattleTracks = std::to_array<BattleTrack>({
    {11, "Music/Battle1"}, {41, "Music/Battle1"}, {21, "Music/Battle2"},  {81, "Music/Battle2"},
    {91, "Music/Battle3"}, {111, "Music/Battle3"}, {71, "Music/Battle4"}, {121, "Music/Battle4"},
    {151, "Music/Battle4"}, {161, "Music/Battle5"},
});

constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.1f;

}  // namespace

void Singleton::SetClip(const char* path) {
  if (AS_Music) AS_Music->clip = engine().resources().LoadClip(path);
}

void Singleton::PlayTrack(const char* path) {
  // A fade still running from the last scene would lower the new track to nothing.
  StopRoutine("FadeMusic");
  if (path) SetClip(path);
  if (!AS_Music) return;
  if (AS_Music->volume() != fMusicVolume) AS_Music->SetVolume(fMusicVolume);
  AS_Music->Play();
}

void Singleton::PlayMusic() {
  const std::string& scene = engine().scenes().activeName();
  const char* track = kDefaultSceneTrack;
  for (const SceneTrack& row : kSceneTracks) {
    if (row.scene.empty() ? row.stage == iStage : row.scene == scene) {
      track = row.track;
      break;
    }
  }
  PlayTrack(track);
}

void Singleton::PlayMusicAction() {
  // Outside the table the current clip starts again.
  const char* track = nullptr;
  for (const BattleTrack& row : kBattleTracks)
    if (row.stage == iStage) track = row.track;
  PlayTrack(track);
}

void Singleton::PlayMusicGameStatus(int iParam) { PlayTrack(iParam != 0 ? "Music/Clear" : "Music/Gameover"); }

void Singleton::PlaySorrowMusic() {
  // The sorrow track fades in from where the last fade-out left the volume; a
  // fade-out still on its way would fight it and stop it.
  StopRoutine("FadeMusic");
  SetClip("Music/Sorrow");
  StartRoutine("FadeMusic", FadeMusic(1));
}

void Singleton::FadeoutMusic() { StartRoutine("FadeMusic", FadeMusic(0)); }

void Singleton::StopMusic() {
  if (AS_Music) AS_Music->Stop();
}

bool Singleton::IsPlayMusic() const { return AS_Music && AS_Music->isPlaying(); }

engine::Routine Singleton::FadeMusic(int iFlag) {
  if (!AS_Music) co_return;
  if (iFlag == 0) {
    while (AS_Music->volume() > 0) {
      AS_Music->SetVolume(AS_Music->volume() - kFadeStep);
      co_await engine::WaitSeconds{kFadeWait};
    }
    AS_Music->SetVolume(0);
    AS_Music->Stop();
    co_return;
  }
  AS_Music->Play();
  while (AS_Music->volume() < fMusicVolume) {
    AS_Music->SetVolume(AS_Music->volume() + kFadeStep);
    co_await engine::WaitSeconds{kFadeWait};
  }
  AS_Music->SetVolume(fMusicVolume);
}

}  // namespace game
