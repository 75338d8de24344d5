#pragma once
// The stage direction of a story Part, written as data.
//
// A story controller plays one Part of the story. Everything that makes one Part
// differ from another is a `StoryBook`: its scripts, its segment tags, its portraits,
// who lights up for which speaker, and for every stage code a `StageDirection`: what
// is hidden when the stage is set up and what each tap does on each line.
//
// How a stage table is written. Each `LineCue` names an absolute line index of the
// Part's script and up to four step lists:
//   cue        runs on the tap that brings the cursor to the line, after the line
//              has been shown;
//   end        runs in `CallbackEnd` while the line is current (a fade or an
//              entrance tween reporting), before the move;
//   move       what `MoveCharacter` starts at the line: slides and shakes. The first
//              `Slide` or `Shake` of the list reports to `CallbackMoveEnd`; the
//              others run alongside without callback. An empty list means the
//              cursor is restored at once;
//   afterMove  runs in `CallbackMoveEnd` after the cursor has been restored.
// `end`, `move` and `afterMove` are keyed by the line alone (a Part's segments never
// share line indices), so they may also be given once for the whole Part in the
// book's `endCues`, `moves` and `afterMoves`, with several lines per row.
//
// Objects are named without prefix: a portrait by its character ("Eva" is GO_Eva
// with Img_Eva), the stage objects as "Background1", "Background2",
// "BlackBackground", "Illur1".."Illur3", "Smoke", "KnifeEvade", "Shuriken", "Rain"
// (the rain particles) and "Review" (the review popup's window).
//
//   {.line = 6, .cue = {TweenCharacter("Rachel")},
//    .move = {Slide("Sima", -200), Slide("Rachel", 190)}},
//   {.line = 48, .cue = {Sound("PlayCloseDoor"), TweenBackground("Background2")},
//    .end = {Hide("Background1")}},
//
// The segment's end (battle, next chapter, end of Part, review request) and Skip are
// the catalogue's stage table; a book only says which stage codes it plays.

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game::story {

enum class Op {
  // plain steps
  Show,           // show the object
  Hide,           // hide the object
  ShowInFront,    // show it and make it the last of its siblings
  ToFront,        // make it the last of its siblings, shown or not
  Place,          // set its local position to `value`
  Sprite,         // load the sprite at `text` into the object's image
  White,          // colour of the object's image := (1, 1, 1, 1)
  Sound,          // the sound bank's operation named `text` ("PlayKnife")
  Music,          // the game state's music operation `text` ("FadeoutMusic", "PlaySorrowMusic")
  Start,          // start the book's sound routine named `text` ("PunchSounds")
  Hold,           // hold the cursor: taps are refused, the next indicator hides
  Restore,        // restore the cursor
  StopParticles,  // stop the particle system of the object ("Rain")
  // stage operations of the controller
  TweenCharacter,
  ChangePosition,
  ChangeLook,
  ChangeCenter,
  MoveCenter,
  TweenBackground,
  TweenFadeInBlack,
  TweenIllurFadeIn,
  TweenIllurFadeOut,
  MoveCharacter,
  // moves: a 1-second slide of the local x to `value.x`, a 1-second shake
  Slide,
  Shake,
};

struct Step {
  Op op;
  std::string_view object{};
  std::string_view text{};
  engine::Vec3 value{};
};

// Steps as the tables write them.
constexpr Step Show(std::string_view o) { return {Op::Show, o}; }
constexpr Step Hide(std::string_view o) { return {Op::Hide, o}; }
constexpr Step ShowInFront(std::string_view o) { return {Op::ShowInFront, o}; }
constexpr Step ToFront(std::string_view o) { return {Op::ToFront, o}; }
constexpr Step Place(std::string_view o, float x, float y, float z = 0) { return {Op::Place, o, {}, {x, y, z}}; }
constexpr Step SpriteOf(std::string_view o, std::string_view path) { return {Op::Sprite, o, path}; }
constexpr Step White(std::string_view o) { return {Op::White, o}; }
constexpr Step Sound(std::string_view operation) { return {Op::Sound, {}, operation}; }
constexpr Step Music(std::string_view operation) { return {Op::Music, {}, operation}; }
constexpr Step Start(std::string_view routine) { return {Op::Start, {}, routine}; }
constexpr Step Hold() { return {Op::Hold}; }
constexpr Step Restore() { return {Op::Restore}; }
constexpr Step StopParticles(std::string_view o) { return {Op::StopParticles, o}; }
constexpr Step TweenCharacter(std::string_view o) { return {Op::TweenCharacter, o}; }
constexpr Step ChangePosition(std::string_view o) { return {Op::ChangePosition, o}; }
constexpr Step ChangeLook(std::string_view o) { return {Op::ChangeLook, o}; }
constexpr Step ChangeCenter(std::string_view o) { return {Op::ChangeCenter, o}; }
constexpr Step MoveCenter(std::string_view o) { return {Op::MoveCenter, o}; }
constexpr Step TweenBackground(std::string_view o) { return {Op::TweenBackground, o}; }
constexpr Step TweenFadeInBlack() { return {Op::TweenFadeInBlack}; }
constexpr Step TweenIllurFadeIn(std::string_view o) { return {Op::TweenIllurFadeIn, o}; }
constexpr Step TweenIllurFadeOut(std::string_view o) { return {Op::TweenIllurFadeOut, o}; }
constexpr Step MoveCharacter() { return {Op::MoveCharacter}; }
constexpr Step Slide(std::string_view o, float x) { return {Op::Slide, o, {}, {x, 0, 0}}; }
constexpr Step Shake(std::string_view o) { return {Op::Shake, o}; }

using Steps = std::vector<Step>;

// One line of a stage table.
struct LineCue {
  int line;
  Steps cue{};
  Steps end{};
  Steps move{};
  Steps afterMove{};
};

// Part-wide end cues, moves or after-move cues: the same steps for several lines.
struct LineSteps {
  std::vector<int> lines;
  Steps steps;
};

struct StageDirection {
  int stage;
  std::string_view tag;  // the segment's marker tag in the script
  Steps setUp{};         // after the common set-up; objects are hidden in this order
  std::vector<LineCue> lines{};
};

// Who lights up: the first row whose speakers contain the line's speaker key, or
// whose forced lines contain the line index, lights its portraits in order.
struct HighlightRow {
  std::vector<int> stages;
  std::vector<std::string_view> speakers;  // Korean and English keys
  std::vector<int> forced{};
  std::vector<std::string_view> portraits{};
};

// The portraits every shown line greys first.
struct GreySet {
  std::vector<int> stages;
  std::vector<std::string_view> portraits;
};

// A timed sound routine started by a cue: each beat plays, then waits (scaled time).
struct SoundBeat {
  std::string_view sound;
  float waitAfter = 0;
};
struct SoundRoutine {
  std::string_view name;
  std::vector<SoundBeat> beats;
};

struct StoryBook {
  int part = 0;                    // 1, 2 or 3: which stages of the catalogue it plays
  std::string_view scriptKorean;   // "Data/Part1DataK"
  std::string_view scriptEnglish;  // "Data/Part1DataE", every other language
  std::vector<std::string_view> portraits;  // the GO_/Img_ pairs of the scene
  std::vector<HighlightRow> highlights;
  std::vector<GreySet> greys;
  std::vector<StageDirection> stages;
  std::vector<LineSteps> endCues{};
  std::vector<LineSteps> moves{};
  std::vector<LineSteps> afterMoves{};
  std::vector<SoundRoutine> routines{};
  // The Back key waits while the review request is up (the Part with that popup).
  bool backWaitsForReview = false;

  const StageDirection* FindStage(int stage) const {
    for (const StageDirection& s : stages)
      if (s.stage == stage) return &s;
    return nullptr;
  }
};

}  // namespace game::story
