#include "game/layout/StoryScene.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/TweenPlayer.h"
#include "game/audio/SoundsController.h"
#include "game/layout/Common.h"
#include "game/layout/Popups.h"
#include "game/menus/SettingController.h"
#include "game/story/KnifeEvadeSound.h"
#include "game/story/StoryController.h"

namespace game::layout {

using namespace engine;
using Track = TweenPlayer::Track;
using story::StoryController;

namespace {

constexpr Color kInk{0.16f, 0.12f, 0.22f, 1};
constexpr Color kCream{1.0f, 0.97f, 0.9f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
// The dark outline that lifts the speaker's name off the coral plate.
constexpr Color kNameOutline{0.55f, 0.18f, 0.16f, 0.9f};

// The text box stands on the bottom edge of the canvas at the picture's own size.
constexpr Vec2 kTextBoxSize{720, 360};
constexpr float kTextBoxY = -kCanvas.y / 2 + kTextBoxSize.y / 2;
// The backlog. Its picture (a framed sheet with a heading tab) is lowered by
// kLogDrop so that the tab clears the buttons; the list fills the frame below the tab.
constexpr float kLogDrop = 60;
constexpr float kLogFadeSeconds = 0.3f;
// The picture's own margin colour, opaque: past the picture's edges (on screens
// taller or wider than the canvas) the story behind must not show through.
constexpr Color kLogMargin{0.1f, 0.137f, 0.25f, 1};
constexpr Vec2 kLogListSize{620, 1000};
constexpr float kLogListY = -75;  // the list's centre on the canvas
constexpr Vec2 kLogEntrySize{580, 176};

constexpr float kLoadingFadeSeconds = 0.3f;

// Where the next and end marks stand in the text box.
constexpr Vec3 kMarkPlace{300, -126, 0};

// The pictures of the story screen.
struct StoryArt {
  const char* textBox = "Img_Story/textbox";
  const char* nameBox = "Img_Story/namebox";
  const char* next = "Img_Story/next";
  const char* end = "Img_Story/end";
  const char* logBackground = "Img_Story/log_background";
  const char* logEntry = "Img_Story/log_entry";
  const char* coverLine = "Img_Story/cover_line";
  const char* loading = "Img_Story/loading";
  const char* loadingStar = "Img_Story/loading_star";
  const char* patterns[4] = {"Img_Story/pattern1", "Img_Story/pattern2", "Img_Story/pattern3", "Img_Story/pattern4"};
  const char* covers[3] = {"Img_Story/cover_part1", "Img_Story/cover_part2", "Img_Story/cover_part3"};
  const char* skip = "Img_UI/btn_skip";
  const char* log = "Img_UI/btn_log";
  const char* settings = "Img_UI/btn_settings";
  const char* smoke = "Img_Effect/smoke";
  const char* knifeEvade = "Img_Effect/knife_evade";
  const char* knife = "Img_Effect/knife";
  const char* shuriken = "Img_Effect/shuriken";
  const char* raindrop = "Img_Effect/raindrop";
};
constexpr StoryArt kArt;

// Portraits are drawn a little larger than their pictures (560 x 800): the figure
// is cut at the thighs, and at this size the cut stays behind the text box at every
// height the cues place a portrait, while the head keeps clear of the buttons.
constexpr Vec2 kPortraitSize{644, 920};

// Every portrait's everyday picture.
struct Everyday {
  std::string_view character;
  std::string_view sprite;
};
constexpr Everyday kEveryday[] = {
    {"Eva", "Img_Character/00"},      {"Sima", "Img_Character/06"},      {"Linda", "Img_Character/09"},
    {"Liam", "Img_Character/11"},     {"Vodi", "Img_Character/12"},      {"Shrimp", "Img_Character/14"},
    {"Clam", "Img_Character/16"},     {"Blowfish", "Img_Character/17"},  {"Jellyfish", "Img_Character/18"},
    {"Tuna", "Img_Character/19"},     {"Charlotte", "Img_Character/20"}, {"Rachel", "Img_Character/22"},
    {"Mark", "Img_Character/23"},     {"Jin", "Img_Character/25"},       {"Kevin", "Img_Character/26"},
    {"Lisa", "Img_Character/27"},     {"Leah", "Img_Character/28"},      {"Olivia", "Img_Character/32"},
    {"Rabbit", "Img_Character/34"},   {"Deer", "Img_Character/36"},      {"Pig", "Img_Character/38"},
    {"Duck", "Img_Character/40"},     {"Cow", "Img_Character/42"},       {"Ethan", "Img_Character/45"},
    {"Fiona", "Img_Character/47"},    {"Fiona2", "Img_Character/48"},
};

TweenPlayer& AddTween(GameObject& object, std::vector<Track> tracks, Action done, bool autoPlay = false) {
  auto& player = object.AddComponent<TweenPlayer>();
  player.tracks = std::move(tracks);
  player.autoPlay = autoPlay;
  player.onComplete = std::move(done);
  return player;
}

// Shows or hides the object when called, unless it is gone by then.
Action SetActiveLater(GameObject& object, bool active) {
  return [handle = object.handle(), active] {
    if (GameObject* o = handle.get()) o->SetActive(active);
  };
}

// The speaker label an entry keeps for narration, so that its name tab is not left bare.
constexpr const char* kNarrationMark = "★";

// One backlog entry: a speaker line over the spoken line. The plate is drawn a
// little taller than its picture so that the longest lines of the scripts (three
// lines at this size) stay on the paper above its bottom rule.

GameObject& BuildLogEntry(GameObject& parent) {
  GameObject& entry = AddImage(parent, "Panel_LogText", kArt.logEntry, {}, kLogEntrySize);
  // The speaker sits on the entry's coral name tab, the line on its paper.
  GameObject& talker = AddLabel(entry, "Txt_LogTalker", kNarrationMark, 24, {-165, 65, 0}, {200, 40}, Color::White());
  talker.GetComponent<Text>()->bold = true;
  // Three lines at the size a phone's player reads, from under the tab down to
  // the paper's foot.
  GameObject& talk = AddLabel(entry, "Txt_LogTalk", "", 24, {0, -16, 0}, {548, 118}, kInk, Align::Left);
  talk.GetComponent<Text>()->valign = VAlign::Top;
  return entry;
}

void BuildPortraits(GameObject& stage, StoryController& c, const StorySceneLayout& layout) {
  GameObject& controller = c.gameObject();
  for (std::string_view name : layout.book.portraits) {
    const PortraitPlacement* placement = nullptr;
    for (const PortraitPlacement& p : layout.placements)
      if (p.name == name) placement = &p;
    const std::string_view sprite = placement && !placement->sprite.empty() ? placement->sprite : EverydayPortrait(name);
    GameObject& portrait = AddImage(stage, "GO_" + std::string(name), "",
                                    placement ? placement->position : Vec3{0, kPortraitY, 0}, kPortraitSize);
    // A Part's roster is larger than any chapter's cast: the face is found, not yet
    // asked for. The chapter asks for the faces of the portraits its script names
    // as the script is read, so the others are never read.
    portrait.GetComponent<Image>()->sprite = stage.engine().resources().FindSprite(std::string(sprite));
    if (placement && placement->facingLeft) portrait.scale.x = -1;
    // Portraits stand on the text box, which stands on the screen's bottom edge.
    portrait.anchor = Anchor::Bottom;
    // The entrance: the portrait fades up where it stands, then hands back.
    AddTween(portrait, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kEntranceSeconds, 0, Ease::OutQuad}},
             Call(controller, "CallbackEnd"));
    // Portraits enter on a cue; until then the stage is empty.
    portrait.SetActive(false);
    c.portraits.push_back({std::string(name), &portrait, portrait.GetComponent<Image>()});
  }
}

void BuildEffects(GameObject& stage, StoryController& c, const StorySceneLayout& layout, SoundsController& sounds) {
  GameObject& controller = c.gameObject();
  GameObject** illurFields[3] = {&c.GO_Illur1, &c.GO_Illur2, &c.GO_Illur3};
  for (size_t i = 0; i < layout.illustrations.size() && i < 3; ++i) {
    GameObject& illur = AddImage(stage, "GO_Illur" + std::to_string(i + 1), std::string(layout.illustrations[i]), {},
                                 kCanvas);
    illur.anchor = Anchor::Cover;
    illur.SetActive(false);
    *illurFields[i] = &illur;
  }
  if (layout.smoke) {
    c.GO_Smoke = &AddImage(stage, "GO_Smoke", kArt.smoke, {}, kCanvas);
    c.GO_Smoke->anchor = Anchor::Cover;
    c.GO_Smoke->SetActive(false);
  }
  Resources& resources = stage.engine().resources();
  if (layout.knifeEvade) {
    // The knife flies past, the princess dodges: the dodge sounds half-way and the
    // knife is gone once it has passed; the effect clears itself at the end.
    GameObject& effect = AddImage(stage, "GO_KnifeEvade", "", {0, 200, 0}, {480, 300});
    GameObject& knife = AddImage(effect, "GO_Knife", kArt.knife, {-160, 20, 0});
    // The knife points left and flies that way across the swoosh, gone by the time
    // the animation hides it.
    AddTween(knife, {{TweenKind::Move, {260, 20, 0}, {-300, 20, 0}, 0.4f, 0, Ease::Linear}}, nullptr, true);
    auto& receiver = effect.AddComponent<story::KnifeEvadeSound>();
    receiver.SC_Sounds = &sounds;
    receiver.GO_Knife = &knife;
    auto& animator = effect.AddComponent<Animator>();
    Animator::State swoosh;
    swoosh.name = "Evade";
    swoosh.length = 0.6f;
    const auto& frames = resources.LoadSheet(kArt.knifeEvade);
    for (size_t i = 0; i < frames.size(); ++i) swoosh.frames.push_back({0.1f * static_cast<float>(i), frames[i]});
    swoosh.events = {{0.0f, SetActiveLater(knife, true)},
                     {0.25f, Call(effect, "PlaySoundEvade")},
                     {0.4f, Call(effect, "SetFalseKnife")},
                     {swoosh.length, SetActiveLater(effect, false)}};
    animator.states.push_back(std::move(swoosh));
    effect.SetActive(false);
    c.GO_KnifeEvade = &effect;
  }
  if (layout.shuriken) {
    // The star spins in and strikes; when it has struck it reports to CallbackEnd
    // (the story holds its cursor until then).
    GameObject& effect = AddImage(stage, "GO_Shuriken", "", {120, 180, 0}, {200, 200});
    auto& animator = effect.AddComponent<Animator>();
    Animator::State flight;
    flight.name = "Shuriken";
    flight.length = kShurikenSeconds;
    const auto& frames = resources.LoadSheet(kArt.shuriken);
    const float frameTime = frames.empty() ? 0 : kShurikenSeconds / static_cast<float>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) flight.frames.push_back({frameTime * static_cast<float>(i), frames[i]});
    flight.events = {{kShurikenSeconds - 0.005f, Call(controller, "CallbackEnd")}};
    animator.states.push_back(std::move(flight));
    effect.SetActive(false);
    c.GO_Shuriken = &effect;
  }
  if (layout.rain) {
    GameObject& rain = stage.CreateChild("PS_Rain");
    rain.position = {0, 700, 0};
    auto& particles = rain.AddComponent<ParticleSystem>();
    particles.sprite = resources.LoadSprite(kArt.raindrop);
    particles.color = {0.8f, 0.85f, 1, 0.7f};
    particles.loop = true;
    particles.rate = 60;
    particles.burst = 0;
    particles.angle = -95;
    particles.spread = 6;
    particles.speedMin = 900;
    particles.speedMax = 1200;
    particles.lifeMin = particles.lifeMax = 1.6f;
    particles.area = {380, 20, 0};
    particles.playOnShow = true;
    c.PS_Rain = &rain;
  }
}

void BuildTextBox(GameObject& root, StoryController& c) {
  // The box stands on the bottom edge at its own size: its frame is open below, so
  // any gap under it would show the stage through the cut.
  GameObject& box = AddImage(root, "GO_TextBox", kArt.textBox, {0, kTextBoxY, 0}, kTextBoxSize);
  box.anchor = Anchor::Bottom;
  // The name plate sits on the box's top edge, clear of the corner star.
  GameObject& talker = AddImage(box, "GO_Talker", kArt.nameBox, {-180, 186, 0}, {320, 84});
  c.GO_Talker = &talker;
  // The plate's face is above its drop shadow, so the name sits a little high.
  Text& name = *AddLabel(talker, "Txt_Talker", "", 32, {0, 5, 0}, {290, 60}, Color::White()).GetComponent<Text>();
  name.bold = true;
  name.outline = kNameOutline;
  c.Txt_Talker = &name;
  // The line fills the box inside the gold rule: four lines of 32 fit, the longest
  // line of any script needs three.
  c.Txt_Talk = AddLabel(box, "Txt_Talk", "", 32, {0, 6, 0}, {616, 224}, kCream, Align::Left).GetComponent<Text>();
  c.Txt_Talk->valign = VAlign::Top;
  // The marks keep their own proportions in the bottom-right corner; the next mark
  // bobs gently so that a waiting line reads as waiting.
  c.GO_Next = &AddImage(box, "GO_Next", kArt.next, kMarkPlace, {56, 48});
  AddTween(*c.GO_Next,
           {{TweenKind::Move, kMarkPlace, kMarkPlace + Vec3{0, -10, 0}, 0.45f, 0, Ease::InOutQuad, -1, true}},
           nullptr, true);
  c.GO_End = &AddImage(box, "GO_End", kArt.end, kMarkPlace, {56, 56});
}

void BuildBacklog(GameObject& root, StoryController& c) {
  GameObject& controller = c.gameObject();
  // The backdrop is the picture's margin colour over the whole screen, and on it
  // the picture (a framed sheet), lowered so that its heading tab clears the
  // buttons. The backdrop shields the story behind from taps; both fade in together.
  GameObject& backdrop = AddPanel(root, "GO_LogBackground", kCanvas, kLogMargin);
  backdrop.anchor = Anchor::Cover;
  AddTween(backdrop, {{TweenKind::Fade, {0, 0, 0}, {kLogMargin.a, 0, 0}, kLogFadeSeconds, 0, Ease::Linear}},
           Call(controller, "CallbackLogOn"));
  GameObject& sheet = AddImage(backdrop, "Img_LogSheet", kArt.logBackground, {0, -kLogDrop, 0}, kCanvas);
  AddTween(sheet, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kLogFadeSeconds, 0, Ease::Linear}}, nullptr, true);
  c.GO_LogBackground = &backdrop;

  // The list opens at the local place the controller gives it, (0, 210); its holder
  // sets that place inside the sheet's frame, from under the heading tab down to
  // the frame's foot.
  GameObject& frame = backdrop.CreateChild("GO_LogFrame");
  frame.position = {0, kLogListY - story::StoryController::kLogHidden.y, 0};
  GameObject& scroll = frame.CreateChild("GO_LogScroll");
  scroll.size = kLogListSize;
  auto& view = scroll.AddComponent<ScrollView>();
  view.spacing = 12;
  GameObject& content = scroll.CreateChild("GO_Content");
  content.size = {kLogListSize.x, 0};
  GameObject& bar = AddImage(scroll, "Sbar_Log", "Img_UI/scroll_track", {kLogListSize.x / 2 - 8, 0, 0},
                             {10, kLogListSize.y - 24});
  c.Sbar_Log = &bar.AddComponent<ScrollBar>();
  c.Sbar_Log->handle = AddImage(bar, "Handle", "Img_UI/scroll_handle", {}, {10, 60}).handle();
  view.content = content.handle();
  view.scrollBar = bar.handle();
  c.GO_LogScroll = &scroll;
  c.GO_Content = &content;
  root.engine().resources().RegisterTemplate("Prefab/Panel_LogText", BuildLogEntry);
}

void BuildCover(GameObject& root, StoryController& c, int part) {
  GameObject& controller = c.gameObject();
  const char* cover = kArt.covers[(part >= 1 && part <= 3) ? part - 1 : 0];
  GameObject& backdrop = AddImage(root, "GO_CoverBackground", cover, {}, kCanvas);
  backdrop.anchor = Anchor::Cover;
  // The card keeps taps away from the story until it has faded out.
  backdrop.GetComponent<Image>()->raycastTarget = true;
  c.GO_CoverBackground = &backdrop;
  c.GO_CoverLine = &AddImage(backdrop, "GO_CoverLine", kArt.coverLine, {0, 0, 0}, {560, 32});
  c.GO_CoverChapter = &AddLabel(backdrop, "GO_CoverChapter", "", 44, {0, 62, 0}, {600, 70}, kGold);
  // The name hangs from under the line, so that a name that needs two lines (the
  // longest titles do at this size) grows downwards instead of over the ornament.
  c.GO_CoverChapterName = &AddLabel(backdrop, "GO_CoverChapterName", "", 52, {0, -106, 0}, {660, 160}, kCream);
  c.Txt_Chapter = c.GO_CoverChapter->GetComponent<Text>();
  c.Txt_ChapterName = c.GO_CoverChapterName->GetComponent<Text>();
  c.Txt_Chapter->bold = true;
  c.Txt_ChapterName->valign = VAlign::Top;
  // The chapter label springs up; when it stands, the card is up.
  AddTween(*c.GO_CoverChapter, {{TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, kCoverInSeconds, 0, Ease::OutBack}},
           Call(controller, "CallbackCoverOff"), true);

  // The corner patterns are arcs around the canvas corners: they sit flush in them.
  constexpr float kPattern = 220;
  constexpr float px = kCanvas.x / 2 - kPattern / 2, py = kCanvas.y / 2 - kPattern / 2;
  const Vec3 corners[4] = {{-px, py, 0}, {px, py, 0}, {-px, -py, 0}, {px, -py, 0}};
  constexpr Anchor kCorners[4] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight};
  GameObject** fields[4] = {&c.GO_Pattern1, &c.GO_Pattern2, &c.GO_Pattern3, &c.GO_Pattern4};
  for (int i = 0; i < 4; ++i) {
    *fields[i] = &AddImage(root, "GO_Pattern" + std::to_string(i + 1), kArt.patterns[i], corners[i],
                           {kPattern, kPattern});
    (*fields[i])->anchor = kCorners[i];
  }
}

void BuildButtons(GameObject& root, StoryController& c) {
  GameObject& controller = c.gameObject();
  AddButton(root, "OnClickSettings", kArt.settings, {-290, 580, 0}, {96, 96}, controller, "OnClickSettings").anchor =
      Anchor::TopLeft;
  AddButton(root, "OnClickLog", kArt.log, {170, 580, 0}, {96, 96}, controller, "OnClickLog").anchor = Anchor::TopRight;
  AddButton(root, "OnClickSkip", kArt.skip, {290, 580, 0}, {96, 96}, controller, "OnClickSkip").anchor = Anchor::TopRight;
}

void BuildLoading(GameObject& root, StoryController& c) {
  GameObject& loading = AddImage(root, "GO_Loading", kArt.loading, {}, kCanvas);
  loading.anchor = Anchor::Cover;
  loading.GetComponent<Image>()->raycastTarget = true;  // no tap reaches the story while the battle loads
  AddTween(loading, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kLoadingFadeSeconds, 0, Ease::Linear}}, nullptr);
  // The star and the word stand together on the dark band at the foot of the
  // picture, clear of the fists.
  GameObject& star = AddImage(loading, "GO_LoadingStar", kArt.loadingStar, {-100, -570, 0}, {72, 72});
  star.anchor = Anchor::Bottom;
  auto& pulse = star.AddComponent<TweenPlayer>();
  // Both fade in with the picture instead of standing on the story before it.
  pulse.tracks = {{TweenKind::Scale, {0.8f, 0.8f, 1}, {1.1f, 1.1f, 1}, 0.5f, 0, Ease::Default, -1, true},
                  {TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kLoadingFadeSeconds, 0, Ease::Linear}};
  GameObject& word = AddLabel(loading, "Txt_Loading", LoadingWord(root.engine()), 36, {60, -570, 0}, {260, 60}, kCream, Align::Left);
  word.GetComponent<Text>()->bold = true;
  word.anchor = Anchor::Bottom;
  AddTween(word, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kLoadingFadeSeconds, 0, Ease::Linear}}, nullptr, true);
  c.GO_Loading = &loading;
}

}  // namespace

std::string_view EverydayPortrait(std::string_view character) {
  for (const Everyday& e : kEveryday)
    if (e.character == character) return e.sprite;
  return {};
}

GameObject& BeginStoryScene(GameObject& root) {
  // The game state comes first, so that it is set up before the story starts.
  EnsureGameState(root);
  return root.CreateChild("StoryController");
}

void BuildStoryScene(GameObject& root, StoryController& c, const StorySceneLayout& layout) {
  SoundsController& sounds = AddSoundBank(root);
  c.SC_Sounds = &sounds;

  // The stage: backgrounds, portraits, pictures and effects, and the black cover.
  // Cues bring objects to the front among these only, never over the text box.
  GameObject& stage = root.CreateChild("GO_Stage");
  c.GO_Background1 = &AddImage(stage, "GO_Background1", std::string(layout.background1), {}, kCanvas);
  c.GO_Background2 = &AddImage(stage, "GO_Background2", std::string(layout.background2), {}, kCanvas);
  c.GO_Background1->anchor = c.GO_Background2->anchor = Anchor::Cover;
  c.GO_Background2->SetActive(false);
  BuildPortraits(stage, c, layout);
  BuildEffects(stage, c, layout, sounds);
  // The black cover waits transparent: its fade starts from the alpha it has.
  c.GO_BlackBackground = &AddPanel(stage, "GO_BlackBackground", kCanvas, {0, 0, 0, 0});
  c.GO_BlackBackground->anchor = Anchor::Cover;
  c.GO_BlackBackground->GetComponent<Image>()->raycastTarget = false;
  c.GO_BlackBackground->SetActive(false);

  // The whole screen is the tap that shows the next line.
  AddButton(root, "OnClickScreen", "", {}, kCanvas, c.gameObject(), "OnClickScreen").anchor = Anchor::Cover;
  BuildTextBox(root, c);
  BuildBacklog(root, c);
  BuildCover(root, c, layout.book.part);
  BuildButtons(root, c);
  BuildLoading(root, c);

  GameObject& setting = AddSettingPopup(root, false);
  c.GO_Setting = &setting;
  c.SC_Setting = setting.GetComponent<SettingController>();
  if (layout.review) c.GO_Review = &AddReviewPopup(root);
}

}  // namespace game::layout
