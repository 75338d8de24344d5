#include "game/layout/BootScenes.h"

#include "engine/TweenPlayer.h"
#include "game/layout/Common.h"
#include "game/layout/Paths.h"
#include "game/layout/Titles.h"
#include "game/scenes/EndController.h"
#include "game/scenes/IntroController.h"
#include "game/state/Singleton.h"

namespace game::layout {

using namespace engine;
using Track = TweenPlayer::Track;

namespace {

constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};

}  // namespace

void BuildIntroScene(GameObject& root) {
  // The game state must exist before any other controller of the run starts.
  AddGameState(root);

  GameObject& controller = root.CreateChild("IntroController");
  auto& intro = controller.AddComponent<IntroController>();

  AddPanel(root, "Img_Background", kCanvas, {0.06f, 0.09f, 0.2f, 1}).anchor = Anchor::Cover;
  AddImage(root, "Img_Sea", paths::kIntroBackground, {}, kCanvas).anchor = Anchor::Cover;

  // The opening: the logo drops in and settles, the subtitle fades up, and after a
  // short hold the presentation hands over to the loading text.
  const std::string language = root.engine().platform().Language();
  GameObject& logo = AddImage(root, "GO_Logo", paths::kLogo, {0, 180, 0});
  AddLabel(logo, "Txt_Title", std::string(kTitle.For(language)), 96, {}, {680, 140}, kGold).GetComponent<Text>()->outline = {0.2f, 0.1f, 0.05f, 1};
  AddTween(logo, {
      {TweenKind::Scale, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.8f, 0.2f, Ease::OutBack},
      {TweenKind::Move, {0, 420, 0}, {0, 180, 0}, 0.8f, 0.2f, Ease::OutQuad},
  });

  // The subtitle stands under the emblem on a dark plate that fades up with it, in a
  // column narrow enough to keep its words clear of the castle on the right; the
  // covering picture pushes the castle further in on taller and wider screens, where
  // the plate's end may reach its towers but the words stay on the plate.
  const Track fadeUp{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, 0.8f, 1.2f, Ease::Linear};
  GameObject& plate = AddImage(root, "Img_SubtitlePlate", "Img_UI/plate_dark", {0, -80, 0}, {440, 104});
  AddTween(plate, {fadeUp});
  GameObject& subtitle = AddLabel(root, "Txt_Subtitle", std::string(kSubtitle.For(language)), 28, {0, -80, 0},
                                  {410, 96}, {1, 0.97f, 0.88f, 1});
  subtitle.GetComponent<Text>()->outline = {0.16f, 0.12f, 0.3f, 1};
  AddTween(subtitle, {fadeUp});

  // An invisible timer whose end is the end of the presentation.
  GameObject& timeline = root.CreateChild("GO_Presentation");
  AddTween(timeline, {{TweenKind::MoveX, {0, 0, 0}, {0, 0, 0}, 3.0f}}).onComplete = Call(controller, "CallbackShowLoading");

  intro.GO_LoadingText = &AddLabel(root, "GO_LoadingText", LoadingWord(root.engine()), 34, {0, -480, 0}, {600, 60});
}

void BuildEndScene(GameObject& root) {
  GameObject& controllerObject = root.CreateChild("EndController");
  auto& end = controllerObject.AddComponent<EndController>();

  end.GO_Background = &AddImage(root, "GO_Background", paths::kEndBackground1, {}, kCanvas);
  end.GO_Background2 = &AddImage(root, "GO_Background2", paths::kEndBackground2, {}, kCanvas);
  end.GO_Background->anchor = end.GO_Background2->anchor = Anchor::Cover;

  // Each Part's graphic rises into place; its end brings the to-be-continued line
  // (or, after the last Part, the closing words).
  const char* const graphics[] = {paths::kEndPart1, paths::kEndPart2, paths::kEndPart3};
  const char* const names[] = {"GO_Part1", "GO_Part2", "GO_Part3"};
  const std::string language = root.engine().platform().Language();
  GameObject* parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    GameObject& part = AddImage(root, names[i], graphics[i], {0, 120, 0});
    AddLabel(part, "Txt_Caption", std::string(kPartEnds[i].For(language)), 64, {0, -300, 0}, {680, 100}, kGold)
        .GetComponent<Text>()
        ->outline = {0.2f, 0.1f, 0.05f, 1};
    AddTween(part, {
        {TweenKind::Move, {0, -200, 0}, {0, 120, 0}, 1.5f, 0, Ease::OutQuad},
        {TweenKind::Scale, {0.8f, 0.8f, 1}, {1, 1, 1}, 1.5f, 0, Ease::OutQuad},
    }, false).onComplete = Call(controllerObject, "CallbackShowEnd");
    parts[i] = &part;
  }
  end.GO_Part1 = parts[0];
  end.GO_Part2 = parts[1];
  end.GO_Part3 = parts[2];

  GameObject& continued = AddImage(root, "GO_Continued", paths::kContinued, {0, -420, 0});
  // After the last Part there is nothing more to come.
  const bool lastPart = Singleton::instance && Singleton::instance->GetEnd() == 2;
  // The line keeps to the ribbon's middle, between the stars at its ends.
  AddLabel(continued, "Txt_Continued", std::string((lastPart ? kThanks : kToBeContinued).For(language)), 32, {},
           {370, 80});
  end.GO_Continued = &continued;
  AddTween(continued, {{TweenKind::Scale, {0, 0, 1}, {1, 1, 1}, 1.0f, 0.3f, Ease::OutBack}}, false).onComplete =
      Call(controllerObject, "CallbackComplete");

  AddButton(root, "OnClickTouch", "", {}, kCanvas, controllerObject, "OnClickTouch").anchor = Anchor::Cover;
}

}  // namespace game::layout
