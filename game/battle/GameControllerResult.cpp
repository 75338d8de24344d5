// The end of a fight: the screen darkens, the jingle plays, the banner shows, and
// its buttons lead on to the story, back to the menu, or into the fight again.

#include "engine/Engine.h"
#include "engine/Image.h"
#include "game/audio/SoundsController.h"
#include "game/battle/GameController.h"
#include "game/menus/Texts.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

constexpr Texts kNextLabel{"다음 챕터", "次の章", "Next Chapter"};
constexpr Texts kRetryLabel{"다시 하기", "リトライ", "Retry"};
constexpr Texts kMainMenuLabel{"메인 화면", "メイン画面", "Main"};

constexpr float kOverlayAlpha = 0.8f;
constexpr float kOverlayStep = 0.01f;

void SetText(engine::Text* label, const Texts& texts, std::string_view language) {
  if (label) label->text = std::string(texts.For(language));
}

}  // namespace

void GameController::StartGameStatus(int iParam) {
  // Two blows may bring a side to 0 together; the result starts once.
  if (bGameStatus) return;
  StartRoutine("GameStatus", GameStatus(iParam));
}

engine::Routine GameController::GameStatus(int iParam) {
  bGameStatus = true;
  HideAttackCombo();
  HideCounterCombo();
  engine::Image* overlay = GO_GameStatus ? GO_GameStatus->GetComponent<engine::Image>() : nullptr;
  engine::Color color = C_Original;
  color.a = 0;
  Show(GO_GameStatus);
  if (overlay) overlay->color = color;
  if (S_Singleton) S_Singleton->PlayMusicGameStatus(iParam);
  while (color.a < kOverlayAlpha) {
    color.a += kOverlayStep;
    if (overlay) overlay->color = color;
    co_await engine::EndOfFrame{};
  }
  // The banner's own animation calls CallbackShowStatusButton when it has played.
  Show(iParam != 0 ? GO_Victory : GO_GameOver);
}

void GameController::CallbackShowStatusButton(int iParam) {
  if (!bGameStatus) return;
  StartRoutine("ShowStatusButton", ShowStatusButton(iParam));
}

engine::Routine GameController::ShowStatusButton(int iParam) {
  co_await engine::WaitSeconds{0.5f};
  if (iParam != 0) {
    if (bMaxChapter) SaveMaxChapter();
    Show(GO_BtnNext);
  } else {
    Show(GO_BtnRetry);
  }
  Show(GO_BtnMainMenu);
  BtnLanguage(iParam);
}

void GameController::BtnLanguage(int iParam) {
  if (iParam != 0) SetText(Txt_Next, kNextLabel, sLanguage);
  else SetText(Txt_Retry, kRetryLabel, sLanguage);
  SetText(Txt_MainMenu, kMainMenuLabel, sLanguage);
}

void GameController::SaveMaxChapter() {
  const BattleInfo* battle = BattleFromStage(iStage);
  if (battle && S_Singleton) RaiseAtVictory(*S_Singleton, *battle);
}

void GameController::OnClickNext() {
  if (S_Singleton) S_Singleton->StopMusic();
  Play(&SoundsController::PlayClick);
  if (bMaxChapter) SaveMaxChapter();
  const BattleInfo* battle = BattleFromStage(iStage);
  if (!battle) return;
  if (S_Singleton) S_Singleton->SetStage(battle->nextStage);
  engine().scenes().Load(std::string(battle->nextScene));
}

void GameController::OnClickRetry() {
  // What is left of the last fight goes before the new one starts.
  StopAllRoutines();
  Init();
}

void GameController::OnClickMainMenu() {
  if (S_Singleton) S_Singleton->StopMusic();
  engine().scenes().Load("02.Menu");
}

}  // namespace game
