/*
 * Holds the game's flow as constant tables and answers lookups into them by plain linear search.
 * Control alternates between two tables: a stage row whose end is Battle names no next stage
 * itself, so the way on runs through BattleFromStage to a battle row, whose nextStage leads back
 * into the story. Stage 11, for example, leads to "01.Act1", and that battle to stage 12. The two
 * raise functions at the end are the part that touches the game state, moving the highest chapter
 * forward from values in these rows.
 */
#include "game/state/Catalogue.h"

#include <array>

#include "game/state/Singleton.h"

namespace game {

namespace {

using enum SegmentEnd;

// The columns follow StageInfo's field order. A Battle row needs a kBattles row with the same
// fromStage, since its own nextStage is -1. The Review row, 112, carries a next stage just as the
// NextChapter rows do. raiseFrom is set just for chapters without a battle, such as 3 or 10; in
// the others the victory raises the progress, and the Epilogue has no chapter after it. EndOfPart
// rows carry the ending value, which is the part less one.
constexpr std::array kStages = std::to_array<StageInfo>({
    {0, 1, "00.Prologue", NextChapter, 0, 11, "01.Ch1", -1},
    {11, 1, "01.Ch1", Battle, -1, -1, "", -1},
    {12, 1, "01.Ch1", NextChapter, -1, 21, "02.Ch2", -1},
    {21, 1, "02.Ch2", Battle, -1, -1, "", -1},
    {22, 1, "02.Ch2", NextChapter, -1, 31, "03.Ch3", -1},
    {31, 1, "03.Ch3", NextChapter, 3, 41, "04.Ch4", -1},
    {41, 1, "04.Ch4", Battle, -1, -1, "", -1},
    {42, 1, "04.Ch4", NextChapter, -1, 51, "05.Ch5", -1},
    {51, 1, "05.Ch5", NextChapter, 5, 61, "06.Ch6", -1},
    {61, 1, "06.Ch6", NextChapter, 6, 71, "07.Ch7", -1},
    {71, 1, "07.Ch7", Battle, -1, -1, "", -1},
    {72, 1, "07.Ch7", EndOfPart, -1, -1, "03.End", 0},
    {81, 2, "08.Ch8", Battle, -1, -1, "", -1},
    {82, 2, "08.Ch8", NextChapter, -1, 91, "09.Ch9", -1},
    {91, 2, "09.Ch9", Battle, -1, -1, "", -1},
    {92, 2, "09.Ch9", NextChapter, -1, 101, "10.Ch10", -1},
    {101, 2, "10.Ch10", NextChapter, 10, 111, "11.Ch11", -1},
    {111, 2, "11.Ch11", Battle, -1, -1, "", -1},
    {112, 2, "11.Ch11", Review, -1, 121, "12.Ch12", -1},
    {121, 2, "12.Ch12", Battle, -1, -1, "", -1},
    {122, 2, "12.Ch12", NextChapter, -1, 131, "13.Ch13", -1},
    {131, 2, "13.Ch13", EndOfPart, 13, -1, "03.End", 1},
    {141, 3, "14.Ch14", NextChapter, 14, 151, "15.Ch15", -1},
    {151, 3, "15.Ch15", Battle, -1, -1, "", -1},
    {152, 3, "15.Ch15", NextChapter, -1, 161, "16.Ch16", -1},
    {161, 3, "16.Ch16", Battle, -1, -1, "", -1},
    {162, 3, "16.Ch16", NextChapter, -1, 171, "17.Ch17", -1},
    {171, 3, "17.Ch17", NextChapter, 17, 181, "18.Ch18", -1},
    {181, 3, "18.Ch18", NextChapter, 18, 191, "19.Epilogue", -1},
    {191, 3, "19.Epilogue", EndOfPart, -1, -1, "03.End", 2},
});

// Keep the columns in step with kStages: nextStage is fromStage + 1 and nextScene is the story
// scene the battle was entered from, so the chapter resumes at its second segment.
// maxChapterOnVictory is the chapter after the battle's own: fromStage 41 is chapter 4, so winning
// gives 5. The skip count grows with the level, 5, 6 and 7 for levels 0, 1 and 2.
constexpr std::array kBattles = std::to_array<BattleInfo>({
    {"01.Act1", 11, 1, 0, 5, "Img_Enemy1/", "Music/Battle1", 2, 12, "01.Ch1"},
    {"02.Act2", 21, 2, 0, 5, "Img_Enemy2/", "Music/Battle2", 3, 22, "02.Ch2"},
    {"03.Act3", 41, 3, 0, 5, "Img_Enemy3/", "Music/Battle1", 5, 42, "04.Ch4"},
    {"04.Act4", 71, 4, 0, 5, "Img_Enemy4/", "Music/Battle4", 8, 72, "07.Ch7"},
    {"05.Act5", 81, 5, 1, 6, "Img_Enemy5/", "Music/Battle2", 9, 82, "08.Ch8"},
    {"06.Act6", 91, 6, 1, 6, "Img_Enemy6/", "Music/Battle3", 10, 92, "09.Ch9"},
    {"07.Act7", 111, 7, 1, 6, "Img_Enemy7/", "Music/Battle3", 12, 112, "11.Ch11"},
    {"08.Act8", 121, 8, 1, 6, "Img_Enemy8/", "Music/Battle4", 13, 122, "12.Ch12"},
    {"09.Act9", 151, 9, 2, 7, "Img_Enemy9/", "Music/Battle4", 16, 152, "15.Ch15"},
    {"10.Act10", 161, 10, 2, 7, "Img_Enemy10/", "Music/Battle5", 17, 162, "16.Ch16"},
});

// Three Korean texts, then three English ones; there is no Japanese column here.
constexpr std::array kTitles = std::to_array<ChapterTitle>({
    {0, "프롤로그", "프롤로그", "", "Prologue", "Prologue", ""},
    {1, "1 장. 여행", "1 장", "여행", "Ch 1. The Journey", "Chapter 1", "The Journey"},
    {2, "2 장. 침묵의 여인", "2 장", "침묵의 여인", "Ch 2. The Lady of Silence", "Chapter 2", "The Lady of Silence"},
    {3, "3 장. 별이 떨어지다 1", "3 장", "별이 떨어지다 1", "Ch 3. The Star Falls 1", "Chapter 3", "The Star Falls 1"},
    {4, "4 장. 짐승 기사단", "4 장", "짐승 기사단", "Ch 4. The Knights Beast", "Chapter 4", "The Knights Beast"},
    {5, "5 장. 여인과 신하들 1", "5 장", "여왕과 신하들 1", "Ch 5. Queen and Servants 1", "Chapter 5", "Queen and Servants 1"},
    {6, "6 장. 함정 1", "6 장", "함정 1", "Ch 6. The Trap 1", "Chapter 6", "The Trap 1"},
    {7, "7 장. 함정 2", "7 장", "함정 2", "Ch 7. The Trap 2", "Chapter 7", "The Trap 2"},
    {8, "8 장. 단검 마스터", "8 장", "단검 마스터", "Ch 8. The Dagger Master", "Chapter 8", "The Dagger Master"},
    {9, "9 장. 폭탄의 여자", "9 장", "폭탄의 여자", "Ch 9. The Woman of Bomb", "Chapter 9", "The Woman of Bomb"},
    {10, "10 장. 별이 떨어지다 2", "10 장", "별이 떨어지다 2", "Ch 10. The Star Falls 2", "Chapter 10", "The Star Falls 2"},
    {11, "11 장. 스파이", "11 장", "스파이", "Ch 11. The Spy", "Chapter 11", "The Spy"},
    {12, "12 장. Brawnelle vs Brawnelle", "12 장", "Brawnelle vs Brawnelle", "Ch 12. Brawnelles", "Chapter 12", "Brawnelles"},
    {13, "13 장. 피의 역사", "13 장", "피의 역사", "Ch 13. History of Blood", "Chapter 13", "History of Blood"},
    {14, "14 장. 에릭 엘런", "14 장", "에릭 엘런", "Ch 14. Ruzu Rezev", "Chapter 14", "Ruzu Rezev"},
    {15, "15 장. 여왕과 신하들 2", "15 장", "여왕과 신하들 2", "Ch 15. Queen and Servants 2", "Chapter 15", "Queen and Servants 2"},
    {16, "16 장. 서쪽의 마녀", "16 장", "서쪽의 마녀", "Ch 16. The West Witch", "Chapter 16", "The West Witch"},
    {17, "17 장. 책략", "17 장", "책략", "Ch 17. The Strategy", "Chapter 17", "The Strategy"},
    {18, "18 장. 추적자", "18 장", "추적자", "Ch 18. The Chaser", "Chapter 18", "The Chaser"},
    {19, "에필로그", "에필로그", "", "Epilogue", "Epilogue", ""},
});

// The index is the chapter number, so the order matters. The names must match the scene column of
// kStages, which spells them out separately.
constexpr std::array<std::string_view, 20> kChapterScenes = {
    "00.Prologue", "01.Ch1",  "02.Ch2",  "03.Ch3",  "04.Ch4",  "05.Ch5",  "06.Ch6",
    "07.Ch7",      "08.Ch8",  "09.Ch9",  "10.Ch10", "11.Ch11", "12.Ch12", "13.Ch13",
    "14.Ch14",     "15.Ch15", "16.Ch16", "17.Ch17", "18.Ch18", "19.Epilogue"};

}  // namespace

// The spans and the pointers returned below refer to tables that live for the whole run, so
// callers may keep them and never free them.
std::span<const StageInfo> Stages() { return kStages; }
std::span<const BattleInfo> Battles() { return kBattles; }

// Null for a code without a row, such as 32, because chapter 3 has a single segment.
const StageInfo* FindStage(int stage) {
  for (const StageInfo& s : kStages)
    if (s.stage == stage) return &s;
  return nullptr;
}

// Null for a stage that no battle follows: 11 finds Act1, while 12, the segment after that battle,
// finds nothing.
const BattleInfo* BattleFromStage(int stage) {
  for (const BattleInfo& b : kBattles)
    if (b.fromStage == stage) return &b;
  return nullptr;
}

// Compares the whole scene name, case included.
const BattleInfo* BattleByScene(std::string_view scene) {
  for (const BattleInfo& b : kBattles)
    if (b.scene == scene) return &b;
  return nullptr;
}

const BattleInfo* BattleByNumber(int number) {
  for (const BattleInfo& b : kBattles)
    if (b.number == number) return &b;
  return nullptr;
}

// Null outside 0 to 19.
const ChapterTitle* TitleOfChapter(int chapter) {
  for (const ChapterTitle& t : kTitles)
    if (t.chapter == chapter) return &t;
  return nullptr;
}

// The Prologue is the exception because the formula would give 1, which is no stage code. The
// chapter is not range-checked: 20 gives 201, for which FindStage returns null.
int FirstStageOfChapter(int chapter) { return chapter == 0 ? 0 : chapter * 10 + 1; }

std::string_view SceneOfChapter(int chapter) {
  // The range is tested on the signed value before the cast, since a negative chapter would turn
  // into a huge index. Both -1 and 20 give an empty view.
  return chapter >= 0 && chapter < static_cast<int>(kChapterScenes.size()) ? kChapterScenes[static_cast<size_t>(chapter)]
                                                                          : std::string_view{};
}

// Languages are matched by their exact English names; a name that neither test knows falls through
// to the English texts below.
bool IsKorean(std::string_view language) { return language == "Korean"; }
bool IsJapanese(std::string_view language) { return language == "Japanese"; }

std::string_view PartLabel(int part, std::string_view language) {
  static constexpr std::string_view kKorean[] = {"파트 1", "파트 2", "파트 3"};
  static constexpr std::string_view kJapanese[] = {"パート 1", "パート 2", "パート 3"};
  static constexpr std::string_view kEnglish[] = {"Part 1", "Part 2", "Part 3"};
  // Parts count from 1, so part 3 reads index 2; a number outside 1 to 3 gives an empty view.
  if (part < 1 || part > 3) return {};
  const auto i = static_cast<size_t>(part - 1);
  return IsKorean(language) ? kKorean[i] : IsJapanese(language) ? kJapanese[i] : kEnglish[i];
}

// Modes count from 0, unlike parts. Japanese players get the English names, as there is no
// Japanese row.
std::string_view ModeName(int mode, std::string_view language) {
  static constexpr std::string_view kKorean[] = {"쉬움", "보통", "어려움"};
  static constexpr std::string_view kEnglish[] = {"Easy", "Normal", "Hard"};
  if (mode < 0 || mode > 2) return {};
  return IsKorean(language) ? kKorean[static_cast<size_t>(mode)] : kEnglish[static_cast<size_t>(mode)];
}

// With raiseFrom 3, a stored 3 becomes 4, while a stored 7 stays 7 when the chapter is replayed.
// The test for -1 keeps rows that raise nothing out of the comparison.
void RaiseAtSegmentEnd(Singleton& state, int raiseFrom) {
  if (raiseFrom >= 0 && state.GetMaxChapter() == raiseFrom) state.SetMaxChapter(raiseFrom + 1);
}

// Unlike a segment end, a victory can jump over chapters: Act4 has the value 8, so a stored 5
// becomes 8. Replaying Act1, with the value 2, then changes nothing.
void RaiseAtVictory(Singleton& state, const BattleInfo& battle) {
  if (battle.maxChapterOnVictory >= state.GetMaxChapter()) state.SetMaxChapter(battle.maxChapterOnVictory);
}

}  // namespace game
