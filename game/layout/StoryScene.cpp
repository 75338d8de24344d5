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

constexpr Vec2 kCanvas{720, 1280};
constexpr Color kInk{0.16f, 0.12f, 0.22f, 1};
constexpr Color kCream{1.0f, 0.97f, 0.9f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
constexpr Color kCoverColour{0.07f, 0.08f, 0.16f, 1};
constexpr float kLogBackdropAlpha = 0.88f;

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

Action HideObject(GameObject& object) {
  return [handle = object.handle()] {
    if (GameObject* o = handle.get()) o->SetActive(false);
  };
}

// One backlog entry: a speaker line over the spoken line. Narration keeps the
// template's empty speaker label.
GameObject& BuildLogEntry(GameObject& parent) {
  GameObject& entry = AddImage(parent, "Panel_LogText", kArt.logEntry, {}, {640, 150});
  // The speaker sits on the entry's name tab, the line on its paper.
  AddLabel(entry, "Txt_LogTalker", "", 26, {-204, 58, 0}, {220, 34}, Color::White());
  GameObject& talk = AddLabel(entry, "Txt_LogTalk", "", 26, {0, -16, 0}, {600, 96}, kInk, Align::Left);
  talk.GetComponent<Text>()->valign = VAlign::Top;
  return entry;
}

void BuildPortraits(GameObject& stage, StoryController& c, const StorySceneSpec& spec) {
  GameObject& controller = c.gameObject();
  for (std::string_view name : spec.book.portraits) {
    const PortraitPlacement* placement = nullptr;
    for (const PortraitPlacement& p : spec.placements)
      if (p.name == name) placement = &p;
    const std::string_view sprite = placement && !placement->sprite.empty() ? placement->sprite : EverydayPortrait(name);
    GameObject& portrait = AddImage(stage, "GO_" + std::string(name), std::string(sprite),
                                    placement ? placement->position : Vec3{0, kPortraitY, 0});
    if (placement && placement->facingLeft) portrait.scale.x = -1;
    // The entrance: the portrait fades up where it stands, then hands back.
    AddTween(portrait, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, kEntranceSeconds, 0, Ease::OutQuad}},
             Call(controller, "CallbackEnd"));
    // Portraits enter on a cue; until then the stage is empty.
    portrait.SetActive(false);
    c.portraits.push_back({std::string(name), &portrait, portrait.GetComponent<Image>()});
  }
}

void BuildEffects(GameObject& stage, StoryController& c, const StorySceneSpec& spec, SoundsController& sounds) {
  GameObject& controller = c.gameObject();
  for (size_t i = 0; i < spec.illustrations.size() && i < 3; ++i) {
    GameObject& illur = AddImage(stage, "GO_Illur" + std::to_string(i + 1), std::string(spec.illustrations[i]), {},
                                 kCanvas);
    illur.SetActive(false);
    GameObject** fields[3] = {&c.GO_Illur1, &c.GO_Illur2, &c.GO_Illur3};
    *fields[i] = &illur;
  }
  if (spec.smoke) {
    c.GO_Smoke = &AddImage(stage, "GO_Smoke", kArt.smoke, {0, 100, 0}, kCanvas);
    c.GO_Smoke->SetActive(false);
  }
  Resources& resources = stage.engine().resources();
  if (spec.knifeEvade) {
    // The knife flies past, the princess dodges: the dodge sounds half-way and the
    // knife is gone once it has passed; the effect clears itself at the end. (The
    // moments stay off the 60 Hz frame grid: an event exactly on a frame's time
    // would be passed over.)
    GameObject& effect = AddImage(stage, "GO_KnifeEvade", "", {0, 200, 0}, {480, 300});
    GameObject& knife = AddImage(effect, "GO_Knife", kArt.knife, {-160, 20, 0});
    auto& receiver = effect.AddComponent<story::KnifeEvadeSound>();
    receiver.SC_Sounds = &sounds;
    receiver.GO_Knife = &knife;
    auto& animator = effect.AddComponent<Animator>();
    Animator::State swoosh;
    swoosh.name = "Evade";
    swoosh.length = 0.62f;
    const auto& frames = resources.LoadSheet(kArt.knifeEvade);
    for (size_t i = 0; i < frames.size(); ++i) swoosh.frames.push_back({0.1f * static_cast<float>(i), frames[i]});
    swoosh.events = {{0.0f, [handle = knife.handle()] { if (GameObject* k = handle.get()) k->SetActive(true); }},
                     {0.255f, Call(effect, "PlaySoundEvade")},
                     {0.405f, Call(effect, "SetFalseKnife")},
                     {0.615f, HideObject(effect)}};
    animator.states.push_back(std::move(swoosh));
    effect.SetActive(false);
    c.GO_KnifeEvade = &effect;
  }
  if (spec.shuriken) {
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
  if (spec.rain) {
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
  GameObject& box = AddImage(root, "GO_TextBox", kArt.textBox, {0, -450, 0}, {700, 300});
  GameObject& talker = AddImage(box, "GO_Talker", kArt.nameBox, {-190, 150, 0}, {280, 64});
  c.GO_Talker = &talker;
  c.Txt_Talker = AddLabel(talker, "Txt_Talker", "", 30, {}, {260, 56}, kCream).GetComponent<Text>();
  c.Txt_Talk = AddLabel(box, "Txt_Talk", "", 30, {0, -10, 0}, {620, 220}, kCream, Align::Left).GetComponent<Text>();
  c.Txt_Talk->valign = VAlign::Top;
  c.GO_Next = &AddImage(box, "GO_Next", kArt.next, {300, -120, 0}, {40, 40});
  c.GO_End = &AddImage(box, "GO_End", kArt.end, {300, -120, 0}, {40, 40});
}

void BuildBacklog(GameObject& root, StoryController& c) {
  GameObject& controller = c.gameObject();
  GameObject& backdrop = AddImage(root, "GO_LogBackground", kArt.logBackground, {}, kCanvas,
                                  {1, 1, 1, kLogBackdropAlpha});
  backdrop.GetComponent<Image>()->raycastTarget = true;  // the story behind takes no taps
  AddTween(backdrop, {{TweenKind::Fade, {0, 0, 0}, {kLogBackdropAlpha, 0, 0}, 0.3f, 0, Ease::Linear}},
           Call(controller, "CallbackLogOn"));
  c.GO_LogBackground = &backdrop;

  GameObject& scroll = root.CreateChild("GO_LogScroll");
  // Placed at (0, 210) when open: the list runs from under the buttons down to
  // the text box.
  scroll.size = {660, 740};
  auto& view = scroll.AddComponent<ScrollView>();
  GameObject& content = scroll.CreateChild("GO_Content");
  content.size = {660, 0};
  GameObject& bar = AddImage(scroll, "Sbar_Log", "Img_UI/scroll_track", {340, 0, 0}, {12, 740});
  c.Sbar_Log = &bar.AddComponent<ScrollBar>();
  view.content = content.handle();
  view.scrollBar = bar.handle();
  c.GO_LogScroll = &scroll;
  c.GO_Content = &content;
  root.engine().resources().RegisterTemplate("Prefab/Panel_LogText", BuildLogEntry);
}

void BuildCover(GameObject& root, StoryController& c, int part) {
  GameObject& controller = c.gameObject();
  const char* cover = kArt.covers[(part >= 1 && part <= 3) ? part - 1 : 0];
  GameObject& backdrop = AddImage(root, "GO_CoverBackground", cover, {}, kCanvas, kCoverColour);
  // The card keeps taps away from the story until it has faded out.
  backdrop.GetComponent<Image>()->raycastTarget = true;
  backdrop.GetComponent<Image>()->color = Color::White();
  c.GO_CoverBackground = &backdrop;
  c.GO_CoverLine = &AddImage(backdrop, "GO_CoverLine", kArt.coverLine, {0, 0, 0}, {560, 24});
  c.GO_CoverChapter = &AddLabel(backdrop, "GO_CoverChapter", "", 44, {0, 70, 0}, {600, 70}, kGold);
  c.GO_CoverChapterName = &AddLabel(backdrop, "GO_CoverChapterName", "", 56, {0, -70, 0}, {660, 90}, kCream);
  c.Txt_Chapter = c.GO_CoverChapter->GetComponent<Text>();
  c.Txt_ChapterName = c.GO_CoverChapterName->GetComponent<Text>();
  // The chapter label springs up; when it stands, the card is up.
  AddTween(*c.GO_CoverChapter, {{TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, kCoverInSeconds, 0, Ease::OutBack}},
           Call(controller, "CallbackCoverOff"), true);

  const Vec3 corners[4] = {{-260, 540, 0}, {260, 540, 0}, {-260, -540, 0}, {260, -540, 0}};
  GameObject** fields[4] = {&c.GO_Pattern1, &c.GO_Pattern2, &c.GO_Pattern3, &c.GO_Pattern4};
  for (int i = 0; i < 4; ++i)
    *fields[i] = &AddImage(root, "GO_Pattern" + std::to_string(i + 1), kArt.patterns[i], corners[i], {180, 180});
}

void BuildButtons(GameObject& root, StoryController& c) {
  GameObject& controller = c.gameObject();
  AddButton(root, "Btn_Settings", kArt.settings, {-290, 580, 0}, {96, 96}, controller, "OnClickSettings");
  AddButton(root, "Btn_Log", kArt.log, {170, 580, 0}, {96, 96}, controller, "OnClickLog");
  AddButton(root, "Btn_Skip", kArt.skip, {290, 580, 0}, {96, 96}, controller, "OnClickSkip");
}

void BuildLoading(GameObject& root, StoryController& c) {
  GameObject& loading = AddImage(root, "GO_Loading", kArt.loading, {}, kCanvas);
  loading.GetComponent<Image>()->raycastTarget = true;  // no tap reaches the story while the battle loads
  AddTween(loading, {{TweenKind::Fade, {0, 0, 0}, {1, 0, 0}, 0.3f, 0, Ease::Linear}}, nullptr);
  GameObject& star = AddImage(loading, "GO_LoadingStar", kArt.loadingStar, {0, -420, 0}, {96, 96});
  auto& pulse = star.AddComponent<TweenPlayer>();
  pulse.tracks = {{TweenKind::Scale, {0.8f, 0.8f, 1}, {1.1f, 1.1f, 1}, 0.5f, 0, Ease::Default, -1, true}};
  AddLabel(loading, "Txt_Loading", "Loading...", 36, {0, -500, 0}, {500, 60}, kCream);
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

void BuildStoryScene(GameObject& root, StoryController& c, const StorySceneSpec& spec) {
  SoundsController& sounds = AddSoundBank(root);
  c.SC_Sounds = &sounds;

  // The stage: backgrounds, portraits, pictures and effects, and the black cover.
  // Cues bring objects to the front among these only, never over the text box.
  GameObject& stage = root.CreateChild("GO_Stage");
  c.GO_Background1 = &AddImage(stage, "GO_Background1", std::string(spec.background1), {}, kCanvas);
  c.GO_Background2 = &AddImage(stage, "GO_Background2", std::string(spec.background2), {}, kCanvas);
  c.GO_Background2->SetActive(false);
  BuildPortraits(stage, c, spec);
  BuildEffects(stage, c, spec, sounds);
  // The black cover waits transparent: its fade starts from the alpha it has.
  c.GO_BlackBackground = &AddPanel(stage, "GO_BlackBackground", kCanvas, {0, 0, 0, 0});
  c.GO_BlackBackground->GetComponent<Image>()->raycastTarget = false;
  c.GO_BlackBackground->SetActive(false);

  // The whole screen is the tap that shows the next line.
  AddButton(root, "GO_Screen", "", {}, kCanvas, c.gameObject(), "OnClickScreen");
  BuildTextBox(root, c);
  BuildBacklog(root, c);
  BuildCover(root, c, spec.book.part);
  BuildButtons(root, c);
  BuildLoading(root, c);

  GameObject& setting = AddSettingPopup(root, false);
  c.GO_Setting = &setting;
  c.SC_Setting = setting.GetComponent<SettingController>();
  if (spec.review) c.GO_Review = &AddReviewPopup(root);
}

}  // namespace game::layout
