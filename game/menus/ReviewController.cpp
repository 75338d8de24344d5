/*
 * Runs the popup that asks for a review: Start fills in its texts, and the review button opens the
 * store page for the player's market. Both buttons end in the shared close animation, which calls
 * CallbackShowOff by name, and FinishClose then lowers the flag through ClearFlag.
 */
#include "game/menus/ReviewController.h"

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Links.h"
#include "game/menus/Texts.h"
#include "game/state/Singleton.h"

namespace game {

namespace {
constexpr Texts kMessage{
    "Brawnelle를 즐겨 주셔서 감사합니다.\n\n게임 리뷰를 해 주시면 여러분 의견을 반영하여 더욱 재미있는 게임을 만들 수 있습니다.",
    "Brawnelleをお楽しみ頂き、ありがとうございます。\n皆様のご意見を反映してより良いゲーム作りに努めてまいりますので、お手数ですがレビューして頂けますと幸いです。",
    "Thank you for enjoying 'Brawnelle'.\nPlease create your own review and we will be reflected your precious opinions in developing better games."};
constexpr Texts kReview{"리뷰", "レビュー", "Review"};
constexpr Texts kClose{"닫기", "閉じる", "Close"};
}  // namespace

void ReviewController::Start() {
  S_Singleton = Singleton::instance;
  sLanguage = engine().platform().Language();
  if (Txt_ReviewText) Txt_ReviewText->text = std::string(kMessage.For(sLanguage));
  if (Txt_Review) Txt_Review->text = std::string(kReview.For(sLanguage));
  if (Txt_Close) Txt_Close->text = std::string(kClose.For(sLanguage));
}

void ReviewController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
}

// The popup closes even when the market has no address to open.
void ReviewController::OnClickReview() {
  if (SC_Sounds) SC_Sounds->PlayBack();
  const float market = S_Singleton ? S_Singleton->GetMarket() : 0;
  if (std::string_view url = links::ForMarket(links::kGameReview, market); !url.empty())
    engine().OpenURL(std::string(url));
  // The Back sound has already played above, so Close is told not to play it again.
  Close(false);
}

void ReviewController::CallbackShowOff() { FinishClose(); }

// Without a Singleton this is false and the Back key is ignored, but the close button still works,
// as it does not ask for the flag.
bool ReviewController::FlagSet() const { return S_Singleton && S_Singleton->GetShowReview(); }

void ReviewController::ClearFlag() {
  if (S_Singleton) S_Singleton->SetShowReview(false);
}

bool ReviewController::Invoke(std::string_view method, std::optional<int> arg) {
  // CallbackShowOff must stay in this table: the close animation reaches it by that name, and
  // without it the window would fade but the flag would stay up.
  static const engine::MethodTable<ReviewController> kMethods{{
      {"OnClickReview", &ReviewController::OnClickReview},
      {"OnClickClose", &ReviewController::OnClickClose},
      {"CallbackShowOff", &ReviewController::CallbackShowOff},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
