#pragma once
// Draws the engine's scene tree into an SDL renderer: the window's every frame,
// and an offscreen surface for pictures of a frame. Both use this one class, so a
// shot shows exactly what the window shows.
//
// Order: the surviving objects first, then the scene; within each, an object's
// image, its text, its particles, then its children in sibling order. A scroll
// view clips what lies inside it to its own rectangle. Nothing else is clipped:
// the screen shows the canvas and whatever lies beyond it on a wider or taller
// screen (see engine/ScreenFit.h).
//
// Pictures and rendered texts are kept between frames: a steady frame uploads
// nothing and allocates nothing. What has not been drawn for a while is let go.

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Text.h"
#include "platform/sdl/Fonts.h"
#include "engine/ScreenFit.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace platform {

class Renderer {
 public:
  // Frames an unused picture or text is kept for.
  static constexpr unsigned kKeepFrames = 600;

  Renderer(SDL_Renderer* renderer, Fonts& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole target and draws the scene as `fit` maps it (the fit of the
  // target's own size).
  void Draw(engine::Engine& engine, const engine::ScreenFit& fit);

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;  // nullptr: the file could not be read
    int width = 0, height = 0;
    unsigned lastUsed = 0;
  };
  struct RenderedText {
    // What the texture shows; a change of any of these renders it again.
    std::string text;
    int fontSize = 0;
    bool bold = false;
    bool outlined = false;
    int wrapWidth = 0;
    engine::Align align = engine::Align::Center;
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0, height = 0;  // of the fill, canvas units
    int outlinePixels = 0;
    unsigned lastUsed = 0;
  };

  void DrawObject(engine::GameObject& object, const SDL_Rect& clip);
  void SetClip(const SDL_Rect& clip);
  void DrawImage(const engine::GameObject& object, const engine::Image& image);
  void DrawText(const engine::GameObject& object, const engine::Text& text);
  void DrawParticles(const engine::GameObject& object, const engine::ParticleSystem& particles);
  // The object's rectangle in pixels: centre, world scale, size.
  SDL_FRect PixelRect(const engine::GameObject& object, engine::Vec2 size) const;
  // A plain rectangle of a colour, for what has no picture.
  void FillRect(const SDL_FRect& rect, engine::Color color);

  Picture* PictureFor(const engine::Sprite& sprite);
  RenderedText* TextFor(const engine::Text& text, int wrapWidth);
  void Render(RenderedText& entry);
  static void Release(Picture& picture);
  static void Release(RenderedText& entry);
  void Sweep();

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  engine::ScreenFit fit_;
  SDL_Rect clip_{};  // the clip rectangle the renderer holds now
  unsigned frame_ = 0;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::unordered_map<const engine::Text*, RenderedText> texts_;
  std::vector<Fonts::Line> lines_;
};

// Pixels of a rectangle turned into the whole pixels SDL clips with.
SDL_Rect ToClip(const SDL_FRect& rect);
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace platform
