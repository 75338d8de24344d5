#pragma once
// The frame as a flat list of drawing commands, in the order a renderer paints
// them: the surviving objects first, then the scene; within each object its
// image, its text and its particles, then its children in sibling order. A scroll
// view clips what lies inside it to its own rectangle.
//
// Positions are canvas units measured from the canvas's top-left corner, y down
// (the canvas is 720 x 1280; what a wider or taller screen shows beyond it has
// coordinates outside that range). A runtime maps them to pixels with one scale
// and one offset. Texts carry their label, not their lines: breaking them into
// lines needs the runtime's fonts.
//
//   engine::DrawList list;
//   list.Build(engine);
//   for (const engine::DrawCommand& c : list.commands()) ...

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

class Engine;
class GameObject;
class Image;
class ParticleSystem;
struct Sprite;

struct DrawRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct DrawCommand {
  enum class Kind { Sprite, Text, Fill, Clip, Unclip };
  Kind kind = Kind::Fill;
  DrawRect dst;  // Sprite, Fill, Clip: the rectangle; Text: the label's rectangle
                 // (a zero width or height: as big as the text, centred there)
  Color color = Color::White();
  // The same rectangle as the screen fit measures (ScreenFit::PixelX/PixelY): its
  // centre from the canvas's centre, y up, and its size before a gauge's fill
  // (dst.w is size.x * fill). A runtime mapping these to pixels gets the very
  // pixels it would from the object itself.
  Vec2 centre;
  Vec2 size;
  float fill = 1;
  // Sprite: the picture and the part of it shown, in the file's pixels. The
  // rectangles above are those of that part: a trimmed picture's stored part in
  // its frame's place, and `fill` the share of that part a gauge shows. So a
  // runtime draws src onto dst (or centre/size/fill) and needs no frame.
  const Sprite* sprite = nullptr;
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  bool flipX = false, flipY = false;
  // Text: the label, and the scale its glyphs are drawn at (canvas units per
  // font pixel on each axis).
  const Text* text = nullptr;
  int wrapWidth = 0;  // font pixels; 0: breaks only at line feeds
  float scaleX = 1, scaleY = 1;
};

class DrawList {
 public:
  // A particle without a picture is a small square of its colour.
  static constexpr float kBareParticleSize = 12;

  // Replaces the list with the engine's current frame.
  void Build(Engine& engine);
  const std::vector<DrawCommand>& commands() const { return commands_; }

  // The list as JSON lines, one command a line, numbers to a thousandth: what a
  // test compares between runtimes.
  std::string ToJson() const;

  // The thickness of a text's outline at its size, in font pixels.
  static int OutlinePixels(int fontSize);

 private:
  void AddObject(const GameObject& object);
  void AddImage(const GameObject& object, const Image& image);
  void AddText(const GameObject& object, const Text& text);
  void AddParticles(const GameObject& object, const ParticleSystem& particles);

  std::vector<DrawCommand> commands_;
};

// An object's rectangle: its world centre and `size` scaled by its world scale.
DrawRect CanvasRect(const GameObject& object, Vec2 size);

}  // namespace engine
