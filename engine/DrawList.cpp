#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/ScreenFit.h"
#include "engine/ScrollView.h"

namespace engine {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

float ToCanvasX(float worldX) { return worldX + kCanvas.x / 2; }
float ToCanvasY(float worldY) { return kCanvas.y / 2 - worldY; }

// A number as the JSON of a list shows it: to a thousandth, with no "-0".
std::string Number(float value) {
  char buffer[32];
  const double rounded = std::round(static_cast<double>(value) * 1000) / 1000;
  std::snprintf(buffer, sizeof buffer, "%.3f", rounded == 0 ? 0.0 : rounded);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Rect(const DrawRect& r) {
  return "[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.w) + "," + Number(r.h) + "]";
}

std::string Colour(Color c) {
  return "[" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a) + "]";
}

const char* AlignName(Align align) {
  return align == Align::Left ? "left" : align == Align::Right ? "right" : "center";
}

const char* VAlignName(VAlign align) {
  return align == VAlign::Top ? "top" : align == VAlign::Bottom ? "bottom" : "middle";
}

}  // namespace

int DrawList::OutlinePixels(int fontSize) { return std::max(1, fontSize / 16); }

namespace {

// A command placed at `centre` (world units) with `size` (canvas units) and a
// gauge's `fill`: both forms of its rectangle, made here alone so they agree.
DrawCommand Placed(DrawCommand command, Vec2 centre, Vec2 size, float fill = 1) {
  command.centre = centre;
  command.size = size;
  command.fill = fill;
  command.dst = {ToCanvasX(centre.x) - size.x / 2, ToCanvasY(centre.y) - size.y / 2, size.x * fill, size.y};
  return command;
}

// A command on an object's rectangle: its world centre and `size` scaled by its
// world scale.
DrawCommand PlacedOn(DrawCommand command, const GameObject& object, Vec2 size, float fill = 1) {
  const Vec3 at = object.WorldPosition();
  const Vec3 scale = object.WorldScale();
  return Placed(command, {at.x, at.y}, {std::abs(size.x * scale.x), std::abs(size.y * scale.y)}, fill);
}

// Turns a command placed on a sprite's whole frame (its centre, size and gauge
// fill) into the command that draws the sprite: narrowed to the rectangle the
// file holds, in the frame's place. A mirrored sprite's offset counts from the
// frame's right edge, a flipped one's from its bottom; a gauge shows the part of
// the frame left of its fill, which may leave nothing of the rectangle. False
// when nothing shows.
bool ShowSprite(DrawCommand& command, const Sprite& sprite, bool mirrored, bool flipped) {
  if (sprite.empty() || !FitsInFrame(sprite.w, sprite.h, sprite.offsetX, sprite.offsetY, sprite.frameW, sprite.frameH))
    return false;
  // The rectangle's edges as fractions of the frame, in the order drawn. An
  // untrimmed sprite's are exactly 0 and 1, so its command is the frame's own.
  const auto fraction = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  const float left = fraction(mirrored ? sprite.frameW - sprite.offsetX - sprite.w : sprite.offsetX, sprite.frameW);
  const float right = left + fraction(sprite.w, sprite.frameW);
  const float top = fraction(flipped ? sprite.frameH - sprite.offsetY - sprite.h : sprite.offsetY, sprite.frameH);
  const float bottom = top + fraction(sprite.h, sprite.frameH);
  const float shown = std::min(right, command.fill);
  if (shown <= left) return false;
  const Vec2 size{command.size.x * (right - left), command.size.y * (bottom - top)};
  const Vec2 centre{command.centre.x + command.size.x * ((left + right) / 2 - 0.5f),
                    command.centre.y - command.size.y * ((top + bottom) / 2 - 0.5f)};
  command = Placed(command, centre, size, (shown - left) / (right - left));
  command.kind = DrawCommand::Kind::Sprite;
  command.sprite = &sprite;
  // An SVG is drawn whole; a PNG may be one rectangle of a sheet. A gauge's part
  // of the rectangle is its left part as drawn, the right part of a mirrored one.
  const bool whole = EndsWith(sprite.file, ".svg");
  const int part = std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite.w) * command.fill)));
  command.srcX = (whole ? 0 : sprite.x) + (mirrored ? sprite.w - part : 0);
  command.srcY = whole ? 0 : sprite.y;
  command.srcW = part;
  command.srcH = sprite.h;
  command.flipX = mirrored;
  command.flipY = flipped;
  return true;
}

}  // namespace

DrawRect CanvasRect(const GameObject& object, Vec2 size) { return PlacedOn({}, object, size).dst; }

void DrawList::Build(Engine& engine) {
  commands_.clear();
  AddObject(engine.persistentRoot());
  AddObject(engine.sceneRoot());
}

void DrawList::AddObject(const GameObject& object) {
  if (!object.activeSelf() || object.pendingDestroy()) return;
  bool clips = false;
  for (const auto& component : object.components()) {
    switch (component->kind()) {
      case ComponentKind::Image: AddImage(object, static_cast<const Image&>(*component)); break;
      case ComponentKind::Text: AddText(object, static_cast<const Text&>(*component)); break;
      case ComponentKind::ParticleSystem: AddParticles(object, static_cast<const ParticleSystem&>(*component)); break;
      case ComponentKind::ScrollView: clips = true; break;
      default: break;
    }
  }
  if (clips) commands_.push_back(PlacedOn({.kind = DrawCommand::Kind::Clip}, object, object.RectSize()));
  for (const auto& child : object.children()) AddObject(*child);
  if (clips) commands_.push_back({.kind = DrawCommand::Kind::Unclip});
}

void DrawList::AddImage(const GameObject& object, const Image& image) {
  const float fill = Clamp01(image.fillAmount);
  if (image.color.a <= 0 || fill <= 0) return;
  // A gauge shows its left part.
  DrawCommand command = PlacedOn({.kind = DrawCommand::Kind::Fill, .color = image.color}, object, object.RectSize(), fill);
  if (command.size.x <= 0 || command.size.y <= 0) return;

  if (!image.sprite) {
    commands_.push_back(command);
    return;
  }
  const Vec3 scale = object.WorldScale();
  if (ShowSprite(command, *image.sprite, image.flipX != (scale.x < 0), scale.y < 0)) commands_.push_back(command);
}

void DrawList::AddText(const GameObject& object, const Text& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const Vec2 size = object.RectSize();
  const Vec3 scale = object.WorldScale();
  DrawCommand command = PlacedOn({.kind = DrawCommand::Kind::Text, .color = text.color, .text = &text}, object, size);
  command.wrapWidth = static_cast<int>(size.x);
  command.scaleX = std::abs(scale.x);
  command.scaleY = std::abs(scale.y);
  commands_.push_back(command);
}

void DrawList::AddParticles(const GameObject& object, const ParticleSystem& system) {
  if (system.particles().empty() || system.color.a <= 0) return;
  Vec2 spriteSize{kBareParticleSize, kBareParticleSize};
  if (system.sprite) {
    if (system.sprite->empty()) return;
    spriteSize = {static_cast<float>(system.sprite->frameW), static_cast<float>(system.sprite->frameH)};
  }
  const Vec3 origin = object.WorldPosition();
  const Vec3 scale = object.WorldScale();
  for (const ParticleSystem::Particle& p : system.particles()) {
    Color color = system.color;
    color.a *= 1 - Clamp01(p.life > 0 ? p.age / p.life : 1);  // fades over its life
    const float w = spriteSize.x * p.size * std::abs(scale.x);
    const float h = spriteSize.y * p.size * std::abs(scale.y);
    const Vec2 centre{origin.x + p.position.x * scale.x, origin.y + p.position.y * scale.y};
    if (!system.sprite) {
      commands_.push_back(Placed({.kind = DrawCommand::Kind::Fill, .color = color}, centre, {w, h}));
      continue;
    }
    DrawCommand command = Placed({.color = color}, centre, {w, h});
    if (ShowSprite(command, *system.sprite, false, false)) commands_.push_back(command);
  }
}

std::string DrawList::ToJson() const {
  std::string out;
  for (const DrawCommand& c : commands_) {
    JsonObject line;
    switch (c.kind) {
      case DrawCommand::Kind::Sprite:
        line.Add("op", "sprite").Add("path", c.sprite->path).Raw("dst", Rect(c.dst)).Raw("color", Colour(c.color));
        line.Raw("src", "[" + std::to_string(c.srcX) + "," + std::to_string(c.srcY) + "," + std::to_string(c.srcW) + "," +
                            std::to_string(c.srcH) + "]");
        if (c.flipX) line.Add("flipX", true);
        if (c.flipY) line.Add("flipY", true);
        break;
      case DrawCommand::Kind::Text:
        line.Add("op", "text").Add("text", c.text->text).Raw("dst", Rect(c.dst)).Raw("color", Colour(c.color));
        line.Add("size", c.text->fontSize).Add("bold", c.text->bold).Add("wrap", c.wrapWidth);
        line.Add("align", AlignName(c.text->align)).Add("valign", VAlignName(c.text->valign));
        line.Raw("scale", "[" + Number(c.scaleX) + "," + Number(c.scaleY) + "]");
        if (c.text->outline.a > 0) line.Raw("outline", Colour(c.text->outline));
        break;
      case DrawCommand::Kind::Fill:
        line.Add("op", "fill").Raw("dst", Rect(c.dst)).Raw("color", Colour(c.color));
        break;
      case DrawCommand::Kind::Clip:
        line.Add("op", "clip").Raw("dst", Rect(c.dst));
        break;
      case DrawCommand::Kind::Unclip:
        line.Add("op", "unclip");
        break;
    }
    out += line.str();
    out += '\n';
  }
  return out;
}

}  // namespace engine
