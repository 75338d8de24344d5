#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"

namespace platform {

namespace {

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(engine::Clamp01(unit) * 255.0f)); }

void Tint(SDL_Texture* texture, engine::Color color) {
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The thickness of a text's outline at its size, in pixels.
int OutlinePixels(int fontSize) { return std::max(1, fontSize / 16); }

// A particle without a picture is a small square of its colour.
constexpr float kBareParticleSize = 12;

}  // namespace

SDL_Rect ToClip(const SDL_FRect& rect) {
  const int left = static_cast<int>(std::floor(rect.x)), top = static_cast<int>(std::floor(rect.y));
  const int right = static_cast<int>(std::ceil(rect.x + rect.w)), bottom = static_cast<int>(std::ceil(rect.y + rect.h));
  return {left, top, right - left, bottom - top};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

Renderer::~Renderer() {
  for (auto& [file, picture] : pictures_) Release(picture);
  for (auto& [text, entry] : texts_) Release(entry);
}

void Renderer::Release(Picture& picture) {
  if (picture.texture) SDL_DestroyTexture(picture.texture);
  picture.texture = nullptr;
}

void Renderer::Release(RenderedText& entry) {
  for (SDL_Texture** texture : {&entry.fill, &entry.outline}) {
    if (*texture) SDL_DestroyTexture(*texture);
    *texture = nullptr;
  }
}

void Renderer::Draw(engine::Engine& engine, const engine::ScreenFit& fit) {
  fit_ = fit;
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect screen = ToClip({0, 0, fit.pixels.x, fit.pixels.y});
  clip_ = screen;
  SDL_RenderSetClipRect(renderer_, &clip_);
  DrawObject(engine.persistentRoot(), screen);
  DrawObject(engine.sceneRoot(), screen);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 == 0) Sweep();
}

SDL_FRect Renderer::PixelRect(const engine::GameObject& object, engine::Vec2 size) const {
  const engine::Vec3 at = object.WorldPosition();
  const engine::Vec3 scale = object.WorldScale();
  const float w = std::abs(size.x * scale.x) * fit_.scale, h = std::abs(size.y * scale.y) * fit_.scale;
  return {fit_.PixelX(at.x) - w / 2, fit_.PixelY(at.y) - h / 2, w, h};
}

void Renderer::FillRect(const SDL_FRect& rect, engine::Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderFillRectF(renderer_, &rect);
}

void Renderer::DrawObject(engine::GameObject& object, const SDL_Rect& clip) {
  if (!object.activeSelf() || object.pendingDestroy() || clip.w <= 0 || clip.h <= 0) return;
  SetClip(clip);
  const engine::ScrollView* view = nullptr;
  for (const auto& component : object.components()) {
    if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) DrawImage(object, *image);
    else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) DrawText(object, *text);
    else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) DrawParticles(object, *particles);
    else if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(component.get())) view = scroll;
  }
  const SDL_Rect inner = view ? Intersect(clip, ToClip(PixelRect(object, object.RectSize()))) : clip;
  for (size_t i = 0; i < object.children().size(); ++i) DrawObject(*object.children()[i], inner);
}

void Renderer::SetClip(const SDL_Rect& clip) {
  if (clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void Renderer::DrawImage(const engine::GameObject& object, const engine::Image& image) {
  const float fill = engine::Clamp01(image.fillAmount);
  if (image.color.a <= 0 || fill <= 0) return;
  SDL_FRect dst = PixelRect(object, object.RectSize());
  if (dst.w <= 0 || dst.h <= 0) return;
  dst.w *= fill;  // a gauge shows its left part

  if (!image.sprite) {
    FillRect(dst, image.color);
    return;
  }
  if (image.sprite->empty()) return;
  Picture* picture = PictureFor(*image.sprite);
  if (!picture || !picture->texture) return;

  const engine::Vec3 scale = object.WorldScale();
  const bool mirrored = image.flipX != (scale.x < 0);
  // An SVG is drawn whole (it is rasterised at its own size); a PNG may be one
  // rectangle of a sheet.
  SDL_Rect src{0, 0, picture->width, picture->height};
  const engine::Sprite& sprite = *image.sprite;
  if (!EndsWith(sprite.file, ".svg") && sprite.w > 0 && sprite.h > 0)
    src = Intersect(src, {sprite.x, sprite.y, sprite.w, sprite.h});
  if (src.w <= 0 || src.h <= 0) return;
  const int shown = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * fill)));
  if (mirrored) src.x += src.w - shown;
  src.w = shown;

  Tint(picture->texture, image.color);
  const int flip = (mirrored ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, picture->texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawText(const engine::GameObject& object, const engine::Text& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const engine::Vec2 size = object.RectSize();
  RenderedText* entry = TextFor(text, static_cast<int>(size.x));
  if (!entry || !entry->fill) return;

  const engine::Vec3 scale = object.WorldScale();
  const float unit = fit_.scale;
  const float sx = std::abs(scale.x) * unit, sy = std::abs(scale.y) * unit;
  const float w = static_cast<float>(entry->width) * sx, h = static_cast<float>(entry->height) * sy;
  // The label's rectangle; a label without one is as big as its text.
  const SDL_FRect rect = PixelRect(object, {size.x > 0 ? size.x : static_cast<float>(entry->width),
                                            size.y > 0 ? size.y : static_cast<float>(entry->height)});
  float x = rect.x + (rect.w - w) / 2, y = rect.y + (rect.h - h) / 2;
  if (text.align == engine::Align::Left) x = rect.x;
  else if (text.align == engine::Align::Right) x = rect.x + rect.w - w;
  if (text.valign == engine::VAlign::Top) y = rect.y;
  else if (text.valign == engine::VAlign::Bottom) y = rect.y + rect.h - h;

  if (entry->outline) {
    engine::Color outline = text.outline;
    outline.a *= text.color.a;
    const float pad = static_cast<float>(entry->outlinePixels);
    const SDL_FRect around{x - pad * sx, y - pad * sy, w + 2 * pad * sx, h + 2 * pad * sy};
    Tint(entry->outline, outline);
    SDL_RenderCopyF(renderer_, entry->outline, nullptr, &around);
  }
  const SDL_FRect dst{x, y, w, h};
  Tint(entry->fill, text.color);
  SDL_RenderCopyF(renderer_, entry->fill, nullptr, &dst);
}

void Renderer::DrawParticles(const engine::GameObject& object, const engine::ParticleSystem& system) {
  if (system.particles().empty() || system.color.a <= 0) return;
  Picture* picture = nullptr;
  engine::Vec2 spriteSize{kBareParticleSize, kBareParticleSize};
  if (system.sprite) {
    if (system.sprite->empty()) return;
    picture = PictureFor(*system.sprite);
    if (!picture || !picture->texture) return;
    spriteSize = {static_cast<float>(system.sprite->w), static_cast<float>(system.sprite->h)};
  }
  const engine::Vec3 origin = object.WorldPosition();
  const engine::Vec3 scale = object.WorldScale();
  for (const engine::ParticleSystem::Particle& p : system.particles()) {
    engine::Color color = system.color;
    color.a *= 1 - engine::Clamp01(p.life > 0 ? p.age / p.life : 1);  // fades over its life
    const float w = spriteSize.x * p.size * std::abs(scale.x) * fit_.scale;
    const float h = spriteSize.y * p.size * std::abs(scale.y) * fit_.scale;
    const SDL_FRect dst{fit_.PixelX(origin.x + p.position.x * scale.x) - w / 2,
                        fit_.PixelY(origin.y + p.position.y * scale.y) - h / 2, w, h};
    if (picture) {
      Tint(picture->texture, color);
      const SDL_Rect src{system.sprite->x, system.sprite->y, system.sprite->w, system.sprite->h};
      SDL_RenderCopyF(renderer_, picture->texture, EndsWith(system.sprite->file, ".svg") ? nullptr : &src, &dst);
    } else {
      FillRect(dst, color);
    }
  }
}

Renderer::Picture* Renderer::PictureFor(const engine::Sprite& sprite) {
  auto it = pictures_.find(sprite.file);
  if (it == pictures_.end()) {
    Picture picture;
    // A file that cannot be read stays a missing picture (and is not read again
    // while it is in use).
    if (SDL_Surface* surface = IMG_Load(sprite.file.c_str())) {
      picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      picture.width = surface->w;
      picture.height = surface->h;
      SDL_FreeSurface(surface);
      if (picture.texture) {
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
      }
    }
    it = pictures_.emplace(sprite.file, picture).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

Renderer::RenderedText* Renderer::TextFor(const engine::Text& text, int wrapWidth) {
  RenderedText& entry = texts_[&text];
  const bool outlined = text.outline.a > 0;
  if (entry.lastUsed == 0 || entry.text != text.text || entry.fontSize != text.fontSize || entry.bold != text.bold ||
      entry.outlined != outlined || entry.wrapWidth != wrapWidth || entry.align != text.align) {
    entry.text = text.text;
    entry.fontSize = text.fontSize;
    entry.bold = text.bold;
    entry.outlined = outlined;
    entry.wrapWidth = wrapWidth;
    entry.align = text.align;
    Render(entry);
  }
  entry.lastUsed = frame_;
  return &entry;
}

void Renderer::Render(RenderedText& entry) {
  Release(entry);
  TTF_Font* font = fonts_.Get(entry.fontSize, entry.bold);
  if (!font) return;
  fonts_.Layout(font, entry.text, entry.wrapWidth, lines_);
  int widest = 0;
  for (const Fonts::Line& line : lines_) widest = std::max(widest, line.width);
  const int skip = TTF_FontLineSkip(font);
  const int height = skip * static_cast<int>(lines_.size());
  if (widest <= 0 || height <= 0) return;
  entry.width = widest;
  entry.height = height;
  entry.outlinePixels = OutlinePixels(entry.fontSize);

  // Glyphs are rendered white and tinted when drawn, so a colour change or a fade
  // costs no new texture.
  auto compose = [&](TTF_Font* face, int pad) -> SDL_Texture* {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest + 2 * pad, height + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    std::string piece;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const Fonts::Line& line = lines_[i];
      if (line.end <= line.begin) continue;
      piece.assign(entry.text, line.begin, line.end - line.begin);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, piece.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      int x = (widest - line.width) / 2;
      if (entry.align == engine::Align::Left) x = 0;
      else if (entry.align == engine::Align::Right) x = widest - line.width;
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, static_cast<int>(i) * skip, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, block, &at);
      SDL_FreeSurface(glyphs);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
  };
  entry.fill = compose(font, 0);
  if (entry.outlined)
    if (TTF_Font* outline = fonts_.Get(entry.fontSize, entry.bold, entry.outlinePixels))
      entry.outline = compose(outline, entry.outlinePixels);
}

void Renderer::Sweep() {
  auto stale = [this](unsigned lastUsed) { return lastUsed + kKeepFrames < frame_; };
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (!stale(it->second.lastUsed)) { ++it; continue; }
    Release(it->second);
    it = pictures_.erase(it);
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!stale(it->second.lastUsed)) { ++it; continue; }
    Release(it->second);
    it = texts_.erase(it);
  }
}

}  // namespace platform
