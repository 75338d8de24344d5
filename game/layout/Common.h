#pragma once
// Builders shared by every scene: the game state object, the sound bank, and the
// small pieces (pictures, labels, buttons) that scenes are made of.

#include <string>

#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"

namespace game {

class SoundsController;

namespace layout {

// The least height and width of whatever a finger taps, in canvas units: 44 CSS
// pixels on a 360-pixel-wide phone, where the canvas is drawn at half a pixel a
// unit. A button's or slider's touch area grows to it where its picture is smaller.
constexpr float kFingertip = 88;

// The game state's object; the first object of the intro scene.
engine::GameObject& AddGameState(engine::GameObject& root);
// A scene loaded on its own (a test, the driver's `load`) has no game state that
// survived from the intro; this makes one. Returns whether it had to.
bool EnsureGameState(engine::GameObject& root);
// The scene's sound bank: thirty sources in the order of the bank's table.
SoundsController& AddSoundBank(engine::GameObject& root);

// A picture object; `size` zero keeps the sprite's own size.
engine::GameObject& AddImage(engine::GameObject& parent, std::string name, const std::string& sprite,
                             engine::Vec3 position = {}, engine::Vec2 size = {},
                             engine::Color color = engine::Color::White());
// A plain coloured rectangle (no picture), e.g. a backdrop panel.
engine::GameObject& AddPanel(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Color color,
                             engine::Vec3 position = {});
engine::GameObject& AddLabel(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                             engine::Vec3 position, engine::Vec2 size, engine::Color color = engine::Color::White(),
                             engine::Align align = engine::Align::Center);
// A button object with a picture (may be empty) that calls `method` on `target`;
// it answers a fingertip even where its picture is smaller.
engine::GameObject& AddButton(engine::GameObject& parent, std::string name, const std::string& sprite,
                              engine::Vec3 position, engine::Vec2 size, engine::GameObject& target,
                              std::string method);

// The word a loading screen shows, in the device's language.
std::string LoadingWord(engine::Engine& engine);

// A picture from a sprite sheet by its index; missing when the sheet is.
engine::GameObject& AddSheetImage(engine::GameObject& parent, std::string name, const std::string& sheet,
                                  size_t index, engine::Vec3 position = {}, engine::Vec2 size = {});
// A configured tween on `object`, played each time the object is shown.
engine::TweenPlayer& AddTween(engine::GameObject& object, std::vector<engine::TweenPlayer::Track> tracks,
                              bool autoPlay = true);

}  // namespace layout
}  // namespace game
