#pragma once
// The chapter-select popup of one Part of the story: chapter buttons up to the
// highest chapter reached, the latest preselected, three modes, Start and Close.
// Part1Controller, Part2Controller and Part3Controller differ only in their data.

#include <string>
#include <vector>

#include "engine/Text.h"
#include "game/menus/PopupController.h"

namespace game {

class ChapterSelectController : public PopupController {
 public:
  struct PartData {
    int part;          // 1, 2 or 3
    int firstChapter;  // chapter of button 0
    int lastChapter;   // the cap of the highest chapter reached
    int modulus;       // the last shown button is iMaxChapter mod this (0: iMaxChapter itself)
  };

  engine::GameObject* GO_Check1 = nullptr;
  engine::GameObject* GO_Check2 = nullptr;
  engine::GameObject* GO_Check3 = nullptr;
  engine::Text* Txt_Easy = nullptr;
  engine::Text* Txt_Normal = nullptr;
  engine::Text* Txt_Hard = nullptr;
  std::vector<engine::GameObject*> GO_Button;
  std::vector<engine::GameObject*> GO_Selected;
  int iMode = 1;
  int iMaxChapter = 0;
  int iBeforeSelected = 0;
  std::string sChapter;
  bool bStartGame = false;
  bool bReady = false;
  // The chapter labels, one per button (Txt_Prologue, Txt_Ch1 ... in the scene).
  std::vector<engine::Text*> Txt_Chapters;
  engine::Text* Txt_Start = nullptr;
  engine::Text* Txt_Back = nullptr;

  const PartData& data() const { return data_; }
  int ChapterCount() const { return data_.lastChapter - data_.firstChapter + 1; }
  // The handler name of button i: "OnClickPrologue", "OnClickCh7", "OnClickEpilogue".
  static std::string ChapterHandler(int chapter);
  static std::string ChapterLabelName(int chapter);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnClickChapter(int index);
  void OnClickEasy() { SelectMode(0); }
  void OnClickNormal() { SelectMode(1); }
  void OnClickHard() { SelectMode(2); }
  void OnClickStart();
  void CallbackShowOff() override;

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 protected:
  explicit ChapterSelectController(PartData data) : PopupController(false), data_(data) {}
  bool FlagSet() const override;
  void ClearFlag() override;
  void OnShown() override;

 private:
  void SelectMode(int mode);
  void ShowModeMarks();
  int StageOf(int index) const;
  int LastShownIndex() const;
  PartData data_;
};

class Part1Controller : public ChapterSelectController {
 public:
  Part1Controller() : ChapterSelectController({1, 0, 7, 0}) {}
};

class Part2Controller : public ChapterSelectController {
 public:
  Part2Controller() : ChapterSelectController({2, 8, 13, 8}) {}
};

class Part3Controller : public ChapterSelectController {
 public:
  Part3Controller() : ChapterSelectController({3, 14, 19, 14}) {}
};

}  // namespace game
