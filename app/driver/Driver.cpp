/*
 * Plays checked commands against a headless game and reports its state as JSON. Run hands set-up
 * commands to Setup, which only stores options and preferences, and the others to Execute, which
 * first calls StartGame when run_ is still null. StartGame uses up what Setup stored, so set-up
 * commands are refused from then on. A step that fails returns a ScriptError with its command's
 * line, and that ends the run.
 */
#include "app/driver/Driver.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/driver/Shot.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Numbers.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/layout/Scenes.h"
#include "game/state/Singleton.h"

namespace driver {

namespace {

// One table serves both directions: Execute looks a name up in it, and KeyName scans it for the
// value.
const std::map<std::string, engine::Key>& KeyNames() {
  static const std::map<std::string, engine::Key> keys = {
      {"back", engine::Key::Back}, {"left", engine::Key::Left},   {"right", engine::Key::Right},
      {"up", engine::Key::Up},     {"space", engine::Key::Space}, {"enter", engine::Key::Enter},
  };
  return keys;
}

// Arguments are checked when the script is read; a preference value is the one
// text that is not, and reads as 0 when it is no number.
float Number(const std::string& text) { return engine::ParseFloat(text).value_or(0); }
int Int(const std::string& text) { return engine::ParseInt(text).value_or(0); }

ScriptError Mistake(const Command& command, std::string message) { return {command.line, std::move(message)}; }

// One object's line of a dump; keys that do not apply to it are left out.
std::string DescribeObject(const engine::GameObject& object) {
  engine::JsonObject json;
  json.Add("path", object.Path()).Add("shown", object.activeInHierarchy());
  json.Add("x", object.position.x).Add("y", object.position.y);
  json.Add("sx", object.scale.x).Add("sy", object.scale.y);
  // An object with both an image and a text reports the image's alpha, while its text is still
  // listed.
  const auto* image = object.GetComponent<engine::Image>();
  const auto* text = object.GetComponent<engine::Text>();
  if (image) json.Add("alpha", image->color.a);
  else if (text) json.Add("alpha", text->color.a);
  if (image && image->sprite) json.Add("sprite", image->sprite->path);
  if (text) json.Add("text", text->text);
  if (const auto* button = object.GetComponent<engine::Button>()) json.Add("enabled", button->interactable);
  if (const auto* slider = object.GetComponent<engine::Slider>()) json.Add("value", slider->value());
  else if (const auto* bar = object.GetComponent<engine::ScrollBar>()) json.Add("value", bar->value);
  return json.str();
}

// Walks depth first and appends to one flat list, parents before their children: A with child B,
// then C, gives A,B,C. The recursion shares out, so a comma goes before each entry but the very
// first. The object passed in is not listed itself, and one that is about to be destroyed is left
// out with its whole subtree.
void DescribeTree(const engine::GameObject& object, std::string& out) {
  for (const auto& child : object.children()) {
    if (child->pendingDestroy()) continue;
    if (!out.empty()) out += ",";
    out += DescribeObject(*child);
    DescribeTree(*child, out);
  }
}

// The frame's draw commands as JSON lines, as every runtime computes them.
bool WriteDrawList(engine::Engine& engine, const std::string& file) {
  engine::DrawList list;
  list.Build(engine);
  const std::string text = list.ToJson();
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fclose comes first in the test so that the file is closed even after a short write. It also
  // flushes, so a disk that fills up late still counts as a failure.
  return std::fclose(out) == 0 && written;
}

}  // namespace

// A key without a script name gives an empty string.
std::string KeyName(engine::Key key) {
  for (const auto& [name, known] : KeyNames())
    if (known == key) return name;
  return {};
}

Driver::Driver() = default;
Driver::~Driver() = default;

const std::vector<std::string>& Driver::log() const {
  // Before the game starts there is no recorder, so callers get a reference to this one empty
  // list, which outlives the call.
  static const std::vector<std::string> none;
  return run_ ? run_->recorder().lines() : none;
}

// May be called again and again: the game, its options and quit_ carry over from one call to the
// next. Commands after a quit are skipped without an error.
Outcome Driver::Run(const std::vector<Command>& script) {
  for (const Command& command : script) {
    if (quit_) break;
    if (Outcome error = IsSetupCommand(command.name) ? Setup(command) : Execute(command)) return error;
  }
  if (!run_) StartGame();  // a script of set-up only still boots the game
  return std::nullopt;
}

// Indexes the arguments without checking, since ParseScript has already matched their number to
// the command.
Outcome Driver::Setup(const Command& command) {
  if (run_) return Mistake(command, "'" + command.name + "' must come before the first frame");
  const auto& a = command.args;
  if (command.name == "lang") {
    options_.language = a[0];
  } else if (command.name == "screen") {
    options_.screenWidth = Int(a[0]);
    options_.screenHeight = Int(a[1]);
  } else if (command.name == "seed") {
    options_.seed = static_cast<uint64_t>(Int(a[0]));
  } else if (command.name == "prefs") {
    options_.prefsDir = a[0];
  } else if (command.name == "pref") {
    // ParseScript only counts the words of a pref, so the key itself is checked here, while the
    // line can still be named.
    if (!engine::Preferences::IsValidKey(a[0])) return Mistake(command, "bad preference key '" + a[0] + "'");
    prefs_.emplace_back(a[0], a[1]);
  }
  return std::nullopt;
}

void Driver::StartGame() {
  run_ = std::make_unique<platform::headless::Runtime>(options_);
  MeasureTextAsTheDesktop(run_->device());
  engine::Preferences& prefs = run_->engine().prefs();
  // Preferences given by the script are there before the game reads any.
  for (const auto& [key, value] : prefs_) {
    // The spelling picks the stored type: "true" is a bool, "0.5" a float, "3" an int. A float
    // with a whole value must be written "1.0", and a word such as "loud" is stored as the int 0.
    if (value == "true" || value == "false") prefs.SetBool(key, value == "true");
    else if (value.find('.') != std::string::npos) prefs.SetFloat(key, Number(value));
    else prefs.SetInt(key, Int(value));
  }
  game::RegisterScenes(run_->engine());
  run_->Load("01.Intro");
}

// Needs a started game. One half of the pair is always empty: either the object is null or there
// is no error.
std::pair<engine::GameObject*, Outcome> Driver::Shown(const Command& command, const std::string& path) {
  engine::GameObject* object = run_->Find(path);
  if (!object) return {nullptr, Mistake(command, "no object '" + path + "'")};
  if (!object->activeInHierarchy()) return {nullptr, Mistake(command, "object '" + path + "' is hidden")};
  return {object, std::nullopt};
}

Outcome Driver::Execute(const Command& command) {
  // Whatever command comes first boots the game, even a quit or a dump.
  if (!run_) StartGame();
  const auto& a = command.args;
  if (command.name == "frames") {
    run_->Frames(Int(a[0]));
  } else if (command.name == "wait") {
    run_->Wait(Number(a[0]));
  } else if (command.name == "tap") {
    // Two arguments are a point, a single one is the path of an object, tapped at its world
    // position.
    if (a.size() == 2) {
      run_->TapAt({Number(a[0]), Number(a[1])});
    } else {
      const auto [object, error] = Shown(command, a[0]);
      if (error) return error;
      const engine::Vec3 at = object->WorldPosition();
      run_->TapAt({at.x, at.y});
    }
  } else if (command.name == "key") {
    const auto key = KeyNames().find(a[0]);
    // ParseScript lets any word through as a key, so an unknown name is found only here.
    if (key == KeyNames().end()) return Mistake(command, "unknown key '" + a[0] + "'");
    run_->Press(key->second);
  } else if (command.name == "drag") {
    const auto [shown, error] = Shown(command, a[0]);
    if (error) return error;
    const engine::GameObject& object = *shown;
    const auto* slider = object.GetComponent<engine::Slider>();
    if (!slider) return Mistake(command, "object '" + a[0] + "' is not a slider");
    const float span = slider->maxValue - slider->minValue;
    // The wanted value becomes a fraction of the slider's range: 7.5 on a range of 0 to 10 gives
    // 0.75. Values outside the range go to the nearer end, and a range of no length gives 0
    // instead of a division by zero.
    const float t = span == 0 ? 0 : std::clamp((Number(a[1]) - slider->minValue) / span, 0.0f, 1.0f);
    const float width = object.RectSize().x * object.WorldScale().x;
    const engine::Vec3 at = object.WorldPosition();
    // A switch flips on a tap: it is tapped only when it is not at that end yet.
    const bool atEnd = slider->tapToggles && (t >= 0.5f) == (slider->normalizedValue() >= 0.5f);
    // The world position is taken as the middle of the track. With the middle at x 100, a width of
    // 200 and t 0.75, the tap lands at 100 - 100 + 150 = 150.
    if (!atEnd) run_->TapAt({at.x - width / 2 + t * width, at.y});
  } else if (command.name == "wheel") {
    const auto [object, error] = Shown(command, a[0]);
    if (error) return error;
    const engine::Vec3 at = object->WorldPosition();
    // The event is only queued here; the frame run right after gives the game its turn to take it
    // before the next command.
    run_->engine().QueuePointer({engine::PointerEvent::Wheel, {at.x, at.y}, Number(a[1])});
    run_->Frame();
  } else if (command.name == "resize") {
    // The window or the phone took another shape; the next frame fits the canvas to it.
    const int width = Int(a[0]), height = Int(a[1]);
    // The parser checks only that both are integers; the range, 1 to 16384 inclusive, is enforced
    // here before anything is changed.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return Mistake(command, "no screen of that size");
    // Both copies must change together: the device's size is the one the game runs with, and the
    // one in options_ sizes the pictures of later shots.
    options_.screenWidth = run_->device().screenWidth = width;
    options_.screenHeight = run_->device().screenHeight = height;
    run_->Frame();
  } else if (command.name == "stage") {
    if (!game::Singleton::instance) return Mistake(command, "the game state does not exist yet");
    game::Singleton::instance->SetStage(Int(a[0]));
  } else if (command.name == "load") {
    // Asked first, so that a misspelt scene becomes an error with its line.
    if (!run_->engine().scenes().Has(a[0])) return Mistake(command, "no scene '" + a[0] + "'");
    run_->Load(a[0]);
    run_->Frame();
  } else if (command.name == "shot") {
    if (std::optional<std::string> failure = DrawShot(run_->engine(), a[0], options_.screenWidth, options_.screenHeight))
      return Mistake(command, *failure);
  } else if (command.name == "drawlist") {
    if (!WriteDrawList(run_->engine(), a[0])) return Mistake(command, "could not write the draw list '" + a[0] + "'");
  } else if (command.name == "dump") {
    Dump();
  } else if (command.name == "quit") {
    quit_ = true;
  }
  // The game can ask to quit during any command, so this is looked at after each one that
  // succeeds. Run then stops before the next command.
  if (run_->engine().quitRequested()) quit_ = true;
  return std::nullopt;
}

void Driver::Dump() {
  engine::Engine& engine = run_->engine();
  std::string objects;
  DescribeTree(engine.sceneRoot(), objects);
  engine::JsonObject dump;
  dump.Add("scene", engine.scenes().activeName());
  // The list is already JSON text, so it goes in raw; a scene without objects gives "[]".
  dump.Raw("objects", "[" + objects + "]");
  // Controllers that describe themselves do so under their own key ("state",
  // "battle", "story", ...); the first of a key wins.
  std::vector<engine::Behaviour*> behaviours;
  engine.CollectBehaviours(behaviours);
  std::vector<std::string> keys;
  for (engine::Behaviour* behaviour : behaviours) {
    const std::string key = behaviour->DumpKey();
    // An empty key marks a behaviour with nothing to add to the dump.
    if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    keys.push_back(key);
    dump.Raw(key, behaviour->DumpJson());
  }
  // Goes to the same recorder that log() reads, so dumps stand in the log in order with the other
  // events.
  run_->recorder().Write("dump", dump);
}

}  // namespace driver
