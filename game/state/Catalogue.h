#pragma once
// The chapters, stage codes, scenes and battles of the game, as constant tables.
// Stage code = chapter * 10 + segment; 0 is the Prologue, 191 the Epilogue.

#include <optional>
#include <span>
#include <string_view>

namespace game {

class Singleton;

// What a segment's end does.
enum class SegmentEnd { NextChapter, Battle, EndOfPart, Review };

struct StageInfo {
  int stage;
  int part;                  // 1, 2 or 3
  std::string_view scene;    // the chapter's story scene
  SegmentEnd end;
  int raiseFrom;             // highest chapter raiseFrom -> raiseFrom + 1 at the end; -1 none
  int nextStage;             // stage code after the end (NextChapter), or -1
  std::string_view nextScene;
  int ending;                // ending value for EndOfPart, else -1
};

struct BattleInfo {
  std::string_view scene;    // "01.Act1"
  int fromStage;             // the story stage that leads to it
  int number;                // iDifficulty, 1..10
  int level;                 // iLevel
  int skipAfterRetries;      // iSkip
  std::string_view enemyFolder;
  std::string_view music;
  int maxChapterOnVictory;
  int nextStage;
  std::string_view nextScene;
};

struct ChapterTitle {
  int chapter;               // 0 Prologue .. 19 Epilogue
  std::string_view selectKorean, cardLabelKorean, cardNameKorean;
  std::string_view selectEnglish, cardLabelEnglish, cardNameEnglish;
};

std::span<const StageInfo> Stages();
std::span<const BattleInfo> Battles();

const StageInfo* FindStage(int stage);
const BattleInfo* BattleFromStage(int stage);  // the battle entered from a story stage
const BattleInfo* BattleByScene(std::string_view scene);
const BattleInfo* BattleByNumber(int number);
const ChapterTitle* TitleOfChapter(int chapter);

// First segment's stage code of a chapter (0 -> 0, 19 -> 191, n -> n*10+1).
int FirstStageOfChapter(int chapter);
// Story scene of a chapter: "00.Prologue", "01.Ch1" ... "19.Epilogue".
std::string_view SceneOfChapter(int chapter);

// Texts of the main menu and chapter select, by language.
std::string_view PartLabel(int part, std::string_view language);
std::string_view ModeName(int mode, std::string_view language);
bool IsKorean(std::string_view language);
bool IsJapanese(std::string_view language);

// Progress rules. A segment end raises the highest chapter only from the listed
// value; a victory writes the battle's value whenever that is not below the stored
// one (so Next, after the victory buttons have written it, writes it again).
// Neither ever lowers it.
void RaiseAtSegmentEnd(Singleton& state, int raiseFrom);
void RaiseAtVictory(Singleton& state, const BattleInfo& battle);

}  // namespace game
