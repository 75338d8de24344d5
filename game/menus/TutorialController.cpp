/*
 * Shows the tutorial popup as a table of pages over one set of scene objects. Each entry gives a
 * picture and what to do with three text blocks and a separate skill block, and ShowPage applies
 * it on top of whatever the page before left behind. Next and Prev move one page at a time, which
 * the table depends on, since some entries only move a block that a neighbouring page has already
 * shown. After a text is set, FitBlock sizes its label and plate to the wrapped height. Closing
 * follows the base popup, with Singleton holding the open flag.
 */
#include "game/menus/TutorialController.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Texts.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

// What a page does with a text block: leave it, show it, hide it, or only move it
// and set its text ("visible": the block is already shown when the page is reached).
enum class Block { Keep, Show, Hide, Place };

// A block's place: the centre of its left edge. Its height is its text's.
struct BlockStep {
  // Keep is the default, so a step left blank changes nothing.
  Block block = Block::Keep;
  // Read for Show and Place only; a hidden block keeps its last height on the screen.
  float y = 0;
  Texts text{};
};

// One tutorial page. Pages may share a picture: 4 and 5 both use Img_Tutorial/4, and 6 and 7 both
// use Img_Tutorial/5, with different text blocks over it.
struct Page {
  const char* picture;
  // In the order of GO_Text1, GO_Text2 and GO_Text3; the position in the array picks the object.
  std::array<BlockStep, 3> blocks;
  // Only Keep, Show and Hide suit this field. ShowPage activates the skill block for Show alone,
  // so Place would hide it.
  Block skill;
  // Used only when skill is Show, so the other pages leave it out.
  Texts skillText{};
};

using enum Block;

// Pages 1, 3 and 8 exist in Korean and English only: Japanese reads English there.
const std::array<Page, TutorialController::kPages> kPageTable = {{
    {"Img_Tutorial/1",
     {{{Place, 340,
        {"체력 게이지 : 0 이 되면 게임 오버입니다.", "Health Gauge : When it turns zero, it is game over.",
         "Health Gauge : When it turns zero, it is game over."}},
       {Place, 215,
        {"그로기 게이지 : 적에게 맞으면 게이지가 찹니다. 모두 차면 추가 공격을 당합니다.",
         "Groggy Gauge : When you get hit by the enemy, the gauge fills up. When it is full, you will receive an additional attack.",
         "Groggy Gauge : When you get hit by the enemy, the gauge fills up. When it is full, you will receive an additional attack."}},
       {Show, 10,
        {"본 게임은 턴 기반 액션 게임입니다.\n하단에 있는 칼 아이콘이 하이라이트 되면 주인공이 공격할 수 있고 방패 모양이 하이라이트 되면 적이 공격합니다.",
         "This game is a turn-based action game.\nWhen a Knife-shaped icon highlights, the princess can attack and if shield-shaped icon highlights, the enemy can attack. ",
         "This game is a turn-based action game.\nWhen a Knife-shaped icon highlights, the princess can attack and if shield-shaped icon highlights, the enemy can attack. "}}}},
     Hide},
    {"Img_Tutorial/2",
     {{{Show, -70,
        {"오른손 펀치 : 오른쪽 버튼을 터치하세요.", "右パンチ : 右ボタンをタッチしてください。", "Right Punch : Touch the right button."}},
       {Show, -200,
        {"왼손 펀치 : 왼쪽 버튼을 터치하세요.", "左パンチ : 左ボタンをタッチしてください。", "Left Punch : Touch the left button."}},
       {Hide}}},
     Keep},
    {"Img_Tutorial/3",
     {{{Hide},
       {Hide},
       {Show, -360,
        {"공격 콤보 : 주인공 턴에서 적에게 연속 공격 시 콤보가 누적되며 더 강력한 공격을 사용합니다.\n적은 방어를 하므로 적의 방어에 주의해서 공격하세요.",
         "Attack Combo : During the princess’s turn, a combo will accumulate when you do sequence of attacks, and you will use a stronger attack.\nBecause the enemy defends, attack while evading the enemy’s defense.",
         "Attack Combo : During the princess’s turn, a combo will accumulate when you do sequence of attacks, and you will use a stronger attack.\nBecause the enemy defends, attack while evading the enemy’s defense."}}}},
     Keep},
    {"Img_Tutorial/4",
     {{{Show, 440,
        {"오른쪽 방어 : 적이 오른쪽 공격 준비 자세를 취하면 오른쪽 버튼을 터치하세요.",
         "右防御 : 敵が右攻撃の準備体勢をとった時は右ボタンをタッチしてください。",
         "Right Defense : If your enemy takes the posture of attack on the right, Touch the right button."}},
       {Show, 310,
        {"왼쪽 방어 : 적이 왼쪽 공격 준비 자세를 취하면 왼쪽 버튼을 터치하세요.",
         "左防御 : 敵が左攻撃の準備体勢をとった時は左ボタンをタッチしてください。",
         "Left Defense : If your enemy takes the posture of attack on the left, Touch the left button."}},
       {Hide}}},
     Keep},
    {"Img_Tutorial/4",
     {{{Hide},
       {Hide},
       {Show, 380,
        {"일부 적은 오른쪽, 왼쪽의 공격 준비 자세가 동일합니다.\n이런 경우에는 적 무기의 색깔로 구분해야 합니다.\n붉은색은 오른쪽, 푸른 색은 왼쪽 방어를 하세요.",
         "一部の敵は左右の攻撃準備体勢が同じなので、この場合は敵の武器の色で見分けます。\n赤色の時は右防御、青色の時は左防御してください。",
         "Some of the enemies’ right and left side of attack posture are same.\nIn this case, it must be separated by the color of enemies' weapons.\nDefense left side when it's blue, otherwise when it's red, defense right side."}}}},
     Keep},
    {"Img_Tutorial/5",
     {{{Show, 455, {"반격 아이콘", "反撃アイコン", "CounterAttack Icon"}},
       {Show, 345,
        {"방어 중 반격 아이콘이 보였을 때 반격 버튼을 터치하세요.",
         "防御中に反撃アイコンが現れた時は反撃ボタンをタッチしてください。",
         "If you see a counterattack icon while defending, Touch the counterattack button."}},
       {Show, 230,
        {"반격 버튼은 타이밍에 맞춰서 한번만 눌러야 합니다. 연타 입력은 허용되지 않습니다.",
         "反撃ボタンはタイミングに合わせて一度だけ押してください。連打入力はできません。",
         "You need to press the counter button only once. Continuous input is not allowed."}}}},
     Keep},
    {"Img_Tutorial/5",
     {{{Hide},
       {Hide},
       {Show, 325,
        {"적 역시 반격 가능하며 이를 막은 후 다시 반격할 수 있습니다.\n이 때 반격 콤보가 발동됩니다.",
         "敵が反撃してくることもあるため、その場合は敵の反撃を防いだ後に再び反撃することができます。\nこの時、反撃コンボが発動します。",
         "Enemies can fight back as well and after defense this, you can counterattack again.\nAt this moment, counterattack combo will be triggered."}}}},
     Hide},
    {"Img_Tutorial/6",
     {{{Show, -90,
        {"그로기가 모두 차면 추가 피해를 입으므로 틈틈이 줄여야 합니다.",
         "You will receive additional damage when your groggy gauge is full, so you have to decrease it little by little.",
         "You will receive additional damage when your groggy gauge is full, so you have to decrease it little by little."}},
       {Show, -240,
        {"주인공 턴에서 주인공 공격을 적이 막으면 적의 그로기가 줄어듭니다.",
         "During the princess’s turn, if the enemy blocks the princess’s attack, the enemy’s groggy gauge decreases.",
         "During the princess’s turn, if the enemy blocks the princess’s attack, the enemy’s groggy gauge decreases."}},
       {Place, -395,
        {"적 턴에서 주인공 반격이 성공하면 주인공 그로기가 줄어듭니다.",
         "During the enemy’s turn, if the princess succeeds with the counterattack, the princess’s groggy gauge decreases.",
         "During the enemy’s turn, if the princess succeeds with the counterattack, the princess’s groggy gauge decreases."}}}},
     Show,
     {"그로기는 적에게 맞으면 주인공 그로기가 차고 적을 공격하면 적 그로기가 찹니다.",
      "For the groggy gauge, when hit by the enemy, the princess’s groggy gauge fills, and when you attack the enemy, the enemy’s groggy gauge fills.",
      "For the groggy gauge, when hit by the enemy, the princess’s groggy gauge fills, and when you attack the enemy, the enemy’s groggy gauge fills."}},
}};

constexpr Texts kPrev{"이전", "前へ", "Prev"};
constexpr Texts kClose{"닫기", "閉じる", "Close"};
constexpr Texts kNext{"다음", "次へ", "Next"};
// The x shared by all three blocks; pages change only y.
constexpr float kBlockX = -300;

}  // namespace

// Positions and language must be ready before ShowPage, which overwrites only the y of each
// position and picks every text by sLanguage. The starting heights 340, 215 and 10 are the ones
// page 1 sets again.
void TutorialController::Start() {
  S_Singleton = Singleton::instance;
  V_Position1 = {kBlockX, 340, 0};
  V_Position2 = {kBlockX, 215, 0};
  V_Position3 = {kBlockX, 10, 0};
  sLanguage = engine().platform().Language();
  if (Txt_Prev) Txt_Prev->text = std::string(kPrev.For(sLanguage));
  if (Txt_Close) Txt_Close->text = std::string(kClose.For(sLanguage));
  if (Txt_Next) Txt_Next->text = std::string(kNext.For(sLanguage));
  ShowPage(iPage);
}

// Only drops the pointers; the objects behind them are not destroyed here.
void TutorialController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  Img_Background = nullptr;
}

// Applies one page as a change to the current screen, not as a full redraw. Page 8, for example,
// only places its third block and relies on page 7 having shown it, so a jump straight from page
// 2, which hides that block, would leave it missing. A new way to reach a page has to respect
// this.
void TutorialController::ShowPage(int page) {
  // Pages count from 1; anything outside the range leaves the screen as it is.
  if (page < 1 || page > kPages) return;
  // Page 5 is entry 4 of the table.
  const Page& p = kPageTable[static_cast<size_t>(page - 1)];
  if (Img_Background) Img_Background->sprite = engine().resources().LoadSprite(p.picture);
  // The next picture the pages turn to is asked for while this one is read, so
  // that Next finds it already decoded on the desktop.
  for (size_t next = static_cast<size_t>(page); next < kPageTable.size(); ++next) {
    if (kPageTable[next].picture == p.picture) continue;
    engine().resources().LoadSprite(std::string(kPageTable[next].picture));
    // One picture ahead is enough. On the last page the loop does not run at all, since next
    // already equals the table size.
    break;
  }

  // These three arrays run in parallel, so index i means the same block in each of them and in
  // p.blocks.
  engine::GameObject* blocks[] = {GO_Text1, GO_Text2, GO_Text3};
  engine::Text* texts[] = {Txt_Tutorial1, Txt_Tutorial2, Txt_Tutorial3};
  engine::Vec3* positions[] = {&V_Position1, &V_Position2, &V_Position3};
  for (size_t i = 0; i < 3; ++i) {
    const BlockStep& step = p.blocks[i];
    if (step.block == Keep) continue;
    // A hidden block keeps its old text and position, which is harmless because Show sets both
    // again.
    if (step.block == Hide) {
      if (blocks[i]) blocks[i]->SetActive(false);
      continue;
    }
    // Place skips this line and so leaves the block's visibility alone; everything below is the
    // same for both.
    if (step.block == Show && blocks[i]) blocks[i]->SetActive(true);
    // The y is stored in the member position first, then the whole vector is assigned, so x stays
    // at kBlockX.
    positions[i]->y = step.y;
    if (blocks[i]) blocks[i]->position = *positions[i];
    if (texts[i]) texts[i]->text = std::string(step.text.For(sLanguage));
    // Comes after the text is assigned, because the height is measured from it.
    FitBlock(blocks[i], texts[i]);
  }
  // Keep leaves the skill block as the previous page had it. Page 8 shows it, and page 7 hides it
  // again when the player turns back.
  if (p.skill != Keep && GO_Skill) GO_Skill->SetActive(p.skill == Show);
  if (p.skill == Show && Txt_Skill) {
    Txt_Skill->text = std::string(p.skillText.For(sLanguage));
    FitBlock(GO_Skill, Txt_Skill);
  }
}

// Sets the label to the height of its wrapped text and the plate to that height plus padding.
// Widths are not touched: the label's own width decides where lines break. It does nothing if
// either the block or the text is missing.
void TutorialController::FitBlock(engine::GameObject* block, engine::Text* text) {
  if (!block || !text) return;
  // As the device wraps it, in its own font: a line more in one browser's font
  // than in another's grows the plate with it.
  engine::GameObject& label = text->gameObject();
  const float height = engine().platform().MeasureText(text->text, text->fontSize, label.size.x).y;
  // Text measuring less than kBlockLineHeight still gets that height, so the plate has a smallest
  // size of kBlockLineHeight + kPlatePadding.
  label.size.y = std::max(height, kBlockLineHeight);
  // The plate is found by its name; a block without such a child only has its label resized.
  if (engine::GameObject* plate = block->FindChild("Plate")) plate->size.y = label.size.y + kPlatePadding;
}

void TutorialController::OnClickNext() {
  if (SC_Sounds) SC_Sounds->PlayClick();
  // Tested before iPage changes, so it never passes kPages. The click has already sounded, even on
  // the last page.
  if (iPage == kPages) return;
  // Incremented first, so ShowPage gets the new page: from 4 it shows 5.
  ShowPage(++iPage);
}

void TutorialController::OnClickPrev() {
  if (SC_Sounds) SC_Sounds->PlayClick();
  // The same stop at the other end, keeping iPage from falling to 0.
  if (iPage == 1) return;
  ShowPage(--iPage);
}

// Reached when the closing animation completes; nothing is loaded afterwards, so the common ending
// is enough.
void TutorialController::CallbackShowOff() { FinishClose(); }

// Without a Singleton this is false and Back is ignored, while OnClickClose still works because it
// does not ask for the flag.
bool TutorialController::FlagSet() const { return S_Singleton && S_Singleton->GetShowTutorial(); }

// Called from FinishClose, so the flag stays up while the window is still shrinking.
void TutorialController::ClearFlag() {
  if (S_Singleton) S_Singleton->SetShowTutorial(false);
}

// OnClickClose and CallbackShowOff are listed beside the page buttons so that they too can be
// called by name.
bool TutorialController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<TutorialController> kMethods{{
      {"OnClickNext", &TutorialController::OnClickNext},
      {"OnClickPrev", &TutorialController::OnClickPrev},
      {"OnClickClose", &TutorialController::OnClickClose},
      {"CallbackShowOff", &TutorialController::CallbackShowOff},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
