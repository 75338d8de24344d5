#pragma once
// The popups that several scenes share. Each builder adds the popup's window object
// (hidden, carrying its controller) with its backdrop and buttons under `root`, and
// returns the window. A scene's opener shows the window; the popup closes itself.
//
//   GO_Setting   settings (volumes, vibration); `inMenu` false adds Main and a
//                second Close, as in battles and stories
//   GO_Tutorial  the eight-page battle tutorial
//   GO_Review    the one-time review request

#include "engine/GameObject.h"

namespace game::layout {

engine::GameObject& AddSettingPopup(engine::GameObject& root, bool inMenu);
engine::GameObject& AddTutorialPopup(engine::GameObject& root);
engine::GameObject& AddReviewPopup(engine::GameObject& root);

}  // namespace game::layout
