/*
 * Builds on PopupController with its own labels, a handler for the review click and overrides of
 * the flag hooks, while Invoke lets a caller reach its methods by name with an optional integer.
 */
#pragma once
// The one-time review request at the end of chapter 11.

#include <string>

#include "engine/Text.h"
#include "game/menus/PopupController.h"

namespace game {

class ReviewController : public PopupController {
 public:
  ReviewController() : PopupController(true) {}

  std::string sLanguage;
  engine::Text* Txt_ReviewText = nullptr;
  engine::Text* Txt_Review = nullptr;
  engine::Text* Txt_Close = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnClickReview();
  void CallbackShowOff() override;

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 protected:
  bool FlagSet() const override;
  void ClearFlag() override;
};

}  // namespace game
