#include "game/layout/MenuScene.h"

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/layout/Common.h"
#include "game/layout/Popups.h"
#include "game/layout/Titles.h"
#include "game/menus/ChapterSelectController.h"
#include "game/menus/MenuController.h"
#include "game/menus/NativeShare.h"
#include "game/state/Catalogue.h"

namespace game::layout {

using namespace engine;
using Track = TweenPlayer::Track;

namespace {

constexpr const char* kSheet = MenuController::kSheet;
constexpr Color kInk{0.22f, 0.16f, 0.28f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
constexpr Color kBackdrop{0.05f, 0.04f, 0.10f, 0.72f};
// From one chapter row to the next, a little more than a fingertip (kFingertip).
constexpr float kRowPitch = 92;

// The menu sheet's pictures, in its order.
enum Sheet : size_t {
  kBackground = 0,
  kEmblem = 1,
  kFlourish = 2,
  kPart1Button = 3,
  kPart2Locked = 4,
  kPart3Locked = 5,
  kLockMark = 6,
  kSettingsButton = 9,
  kStoreButton = 10,
  kExitButton = 11,
  kCopyrightBand = 12,
  kSubtitleRibbon = 13,
  kShareButton = 14,
};

struct Title {
  const char* title;
  const char* subject;
  std::string_view titleText;
  std::string_view subjectText;
  int subjectSize;
  // The English subtitle is the longest: it takes two even lines on a deeper ribbon.
  Vec2 subjectBox;
};

// One title and one subtitle per language; the controller keeps the player's.
constexpr Title kTitles[] = {
    {"GO_TitleK", "GO_SubjectK", kTitle.korean, kSubtitle.korean, 26, {470, 60}},
    {"GO_TitleJ", "GO_SubjectJ", kTitle.japanese, kSubtitle.japanese, 26, {470, 60}},
    {"GO_TitleE", "GO_SubjectE", kTitle.english, kSubtitle.english, 24, {360, 90}},
};

GameObject& AddSheetButton(GameObject& parent, const std::string& name, size_t picture, Vec3 at, Vec2 size,
                           GameObject& target, const std::string& method) {
  GameObject& button = AddSheetImage(parent, name, kSheet, picture, at, size);
  button.GetComponent<Image>()->raycastTarget = true;
  auto& answer = button.AddComponent<Button>();
  answer.onClick.push_back(Call(target, method));
  answer.touchSize = {kFingertip, kFingertip};
  return button;
}

// One chapter list: a button per chapter (hidden until reached) with its selection
// frame, the three modes with their marks, Start and Back.
template <class Controller>
GameObject& AddChapterList(GameObject& root, const std::string& name, SoundsController& sounds) {
  GameObject& panel = AddPanel(root, name + "Panel", kCanvas, kBackdrop);
  panel.anchor = Anchor::Cover;
  GameObject& window = AddImage(root, name, "Img_UI/window_l", {}, {660, 1100});
  window.GetComponent<Image>()->raycastTarget = true;
  auto& list = window.AddComponent<Controller>();
  // The lists have Korean and English texts only; every other language, Japanese
  // included, reads the whole list in English, its heading too.
  const bool korean = IsKorean(root.engine().platform().Language());
  AddLabel(window, "Txt_Part", std::string(PartLabel(list.data().part, korean ? "Korean" : "English")), 40,
           {0, 505, 0}, {400, 70});
  list.GO_Window = &window;
  list.GO_Panel = &panel;
  list.SC_Sounds = &sounds;
  const int first = list.data().firstChapter;
  for (int i = 0; i < list.ChapterCount(); ++i) {
    const int chapter = first + i;
    // Eight rows (Part 1) leave room under the last one's selection frame for the
    // mode buttons and their check marks.
    const float y = 404 - static_cast<float>(i) * kRowPitch;
    GameObject& button = AddButton(window, ChapterSelectController::ChapterHandler(chapter), "Img_UI/chapter_button",
                                   {0, y, 0}, {560, 84}, window, ChapterSelectController::ChapterHandler(chapter));
    // The rows answer edge to edge: a tap between two pictures is not lost.
    button.GetComponent<Button>()->touchSize = {560, kRowPitch};
    GameObject& selected = AddImage(button, "GO_Selected", "Img_UI/chapter_selected", {}, {572, 96});
    selected.SetActive(false);
    // The label starts right of the row's star.
    GameObject& label =
        AddLabel(button, ChapterSelectController::ChapterLabelName(chapter), "", 28, {36, 0, 0}, {460, 80}, kInk);
    list.GO_Button.push_back(&button);
    list.GO_Selected.push_back(&selected);
    list.Txt_Chapters.push_back(label.GetComponent<Text>());
    button.SetActive(false);
  }
  struct Mode {
    const char* handler;
    const char* picture;
    float x;
    const char* markName;
    GameObject** mark;
    const char* labelName;
    Text** label;
  };
  const Mode modes[] = {
      {"OnClickEasy", "Img_UI/mode_easy", -200, "GO_Check1", &list.GO_Check1, "Txt_Easy", &list.Txt_Easy},
      {"OnClickNormal", "Img_UI/mode_normal", 0, "GO_Check2", &list.GO_Check2, "Txt_Normal", &list.Txt_Normal},
      {"OnClickHard", "Img_UI/mode_hard", 200, "GO_Check3", &list.GO_Check3, "Txt_Hard", &list.Txt_Hard},
  };
  for (const Mode& mode : modes) {
    GameObject& button = AddButton(window, mode.handler, mode.picture, {mode.x, -364, 0}, {180, 80}, window, mode.handler);
    GameObject& label = AddLabel(button, mode.labelName, "", 26, {}, {170, 70}, Color::White());
    *mode.label = label.GetComponent<Text>();
    GameObject& mark = AddImage(button, mode.markName, "Img_UI/mode_check", {70, 30, 0}, {48, 48});
    mark.SetActive(false);
    *mode.mark = &mark;
  }
  GameObject& start = AddButton(window, "OnClickStart", "Img_UI/btn_gold", {-130, -470, 0}, {220, 84}, window, "OnClickStart");
  list.Txt_Start = AddLabel(start, "Txt_Start", "", 30, {}, {210, 80}).GetComponent<Text>();
  GameObject& back = AddButton(window, "OnClickClose", "Img_UI/btn_blue", {130, -470, 0}, {220, 84}, window, "OnClickClose");
  list.Txt_Back = AddLabel(back, "Txt_Back", "", 30, {}, {210, 80}).GetComponent<Text>();
  panel.SetActive(false);
  window.SetActive(false);
  return window;
}

}  // namespace

void BuildMenuScene(GameObject& root) {
  EnsureGameState(root);
  SoundsController& sounds = AddSoundBank(root);
  GameObject& controllerObject = root.CreateChild("MenuController");
  auto& menu = controllerObject.AddComponent<MenuController>();
  menu.SC_Sounds = &sounds;

  AddPanel(root, "Img_Sky", kCanvas, {0.10f, 0.14f, 0.30f, 1}).anchor = Anchor::Cover;
  AddSheetImage(root, "Img_Background", kSheet, kBackground, {}, kCanvas).anchor = Anchor::Cover;

  // The title drops in and settles; when it lands the subtitle appears with a
  // swish, and a moment later the flourish and the rights notice.
  GameObject& titleBlock = root.CreateChild("GO_Title");
  titleBlock.position = {0, 330, 0};
  AddSheetImage(titleBlock, "Img_Emblem", kSheet, kEmblem, {0, 40, 0}, {520, 300});
  GameObject* titles[3] = {};
  GameObject* subjects[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    GameObject& title = AddLabel(titleBlock, kTitles[i].title, std::string(kTitles[i].titleText), 92, {0, 40, 0}, {680, 140}, kGold);
    title.GetComponent<Text>()->outline = {0.25f, 0.1f, 0.05f, 1};
    title.GetComponent<Text>()->bold = true;
    const Vec2 box = kTitles[i].subjectBox;
    GameObject& subject = AddSheetImage(titleBlock, kTitles[i].subject, kSheet, kSubtitleRibbon, {0, -80, 0}, {620, box.y + 10});
    // The subtitle keeps to the ribbon's flat face, clear of its folded tails.
    AddLabel(subject, "Txt_Subject", std::string(kTitles[i].subjectText), kTitles[i].subjectSize, {}, box);
    AddTween(subject, {{TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, 0.35f, 0, Ease::OutBack}});
    titles[i] = &title;
    subjects[i] = &subject;
  }
  menu.GO_TitleK = titles[0];
  menu.GO_SubjectK = subjects[0];
  menu.GO_TitleJ = titles[1];
  menu.GO_SubjectJ = subjects[1];
  menu.GO_TitleE = titles[2];
  menu.GO_SubjectE = subjects[2];
  AddTween(titleBlock, {
      {TweenKind::Move, {0, 760, 0}, {0, 330, 0}, 0.9f, 0.2f, Ease::OutBack},
  }).onComplete = Call(controllerObject, "CallbackShowOnSubTitle");
  GameObject& flourish = AddSheetImage(titleBlock, "GO_2", kSheet, kFlourish, {0, -150, 0}, {420, 60});
  AddTween(flourish, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, 0.5f}});
  menu.GO_2 = &flourish;
  GameObject& timer = root.CreateChild("GO_TitleTimer");
  AddTween(timer, {{TweenKind::MoveX, {}, {}, 1.6f}}).onComplete = Call(controllerObject, "CallbackShowCopryright");
  GameObject& copyright = AddSheetImage(root, "GO_Copyright", kSheet, kCopyrightBand, {0, -590, 0}, {720, 56});
  copyright.anchor = Anchor::Bottom;
  AddLabel(copyright, "Txt_Copyright", "© 2026 Brawnelle Studio", 24, {}, {700, 50});
  menu.GO_Copyright = &copyright;

  // The three Parts; Part 2 and Part 3 show their locked pictures until reached.
  // A label sits on the plate at the left of its button's picture, right of the
  // plate's star, so that no language's word runs into the star.
  const float partY[] = {40, -100, -240};
  constexpr Vec2 kPartSize{440, 128};
  constexpr Vec3 kPlate{-86, 8, 0};
  constexpr Vec2 kPlateSize{160, 56};
  GameObject& part1 = AddSheetButton(root, "OnClickPart1", kPart1Button, {0, partY[0], 0}, kPartSize, controllerObject, "OnClickPart1");
  menu.Txt_Part1 = AddLabel(part1, "Txt_Part1", "", 34, kPlate, kPlateSize).GetComponent<Text>();
  GameObject& part2 = AddSheetButton(root, "Btn_Part2", kPart2Locked, {0, partY[1], 0}, kPartSize, controllerObject, "OnClickPart2");
  menu.Txt_Part2 = AddLabel(part2, "Txt_Part2", "", 34, kPlate, kPlateSize).GetComponent<Text>();
  GameObject& part3 = AddSheetButton(root, "Btn_Part3", kPart3Locked, {0, partY[2], 0}, kPartSize, controllerObject, "OnClickPart3");
  menu.Txt_Part3 = AddLabel(part3, "Txt_Part3", "", 34, kPlate, kPlateSize).GetComponent<Text>();
  menu.Btn_Part2 = part2.GetComponent<Button>();
  menu.Btn_Part3 = part3.GetComponent<Button>();
  menu.Img_Part2 = part2.GetComponent<Image>();
  menu.Img_Part3 = part3.GetComponent<Image>();
  menu.GO_Lock2 = &AddSheetImage(root, "GO_Lock2", kSheet, kLockMark, {180, partY[1], 0}, {84, 84});
  menu.GO_Lock3 = &AddSheetImage(root, "GO_Lock3", kSheet, kLockMark, {180, partY[2], 0}, {84, 84});

  // The round buttons along the bottom, which keep their distance to its edge.
  AddSheetButton(root, "OnClickSettings", kSettingsButton, {-240, -440, 0}, {110, 110}, controllerObject, "OnClickSettings")
      .anchor = Anchor::Bottom;
  AddSheetButton(root, "OnClickAdsList", kStoreButton, {-80, -440, 0}, {110, 110}, controllerObject, "OnClickAdsList")
      .anchor = Anchor::Bottom;
  GameObject& shareObject = root.CreateChild("NativeShare");
  auto& share = shareObject.AddComponent<NativeShare>();
  share.SC_Sounds = &sounds;
  AddSheetButton(root, "OnClickShare", kShareButton, {80, -440, 0}, {110, 110}, shareObject, "OnClickShare").anchor =
      Anchor::Bottom;
  // Where no share sheet opens, a short note above the buttons says the text was
  // copied: it fades in, stands a moment, fades out and hides itself.
  const std::vector<Track> noteFades = {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, 0.2f, 0, Ease::Linear},
                                        {TweenKind::Fade, {1, 0, 0}, {0, 0, 0}, 0.4f, 1.8f, Ease::Linear}};
  GameObject& copied = AddImage(root, "GO_Copied", "Img_UI/plate_dark", {0, -345, 0}, {540, 64});
  AddTween(copied, noteFades).onComplete = Call(shareObject, "CallbackCopiedOff");
  GameObject& copiedText = AddLabel(copied, "Txt_Copied", "", 26, {}, {510, 56});
  AddTween(copiedText, noteFades);
  share.GO_Copied = &copied;
  share.Txt_Copied = copiedText.GetComponent<Text>();
  copied.anchor = Anchor::Bottom;  // just above the buttons, whatever the screen's shape
  copied.SetActive(false);
  AddSheetButton(root, "OnClickExit", kExitButton, {240, -440, 0}, {110, 110}, controllerObject, "OnClickExit").anchor =
      Anchor::Bottom;

  menu.GO_Setting = &AddSettingPopup(root, /*inMenu=*/true);
  menu.GO_ListPart1 = &AddChapterList<Part1Controller>(root, "GO_ListPart1", sounds);
  menu.GO_ListPart2 = &AddChapterList<Part2Controller>(root, "GO_ListPart2", sounds);
  menu.GO_ListPart3 = &AddChapterList<Part3Controller>(root, "GO_ListPart3", sounds);
}

}  // namespace game::layout
