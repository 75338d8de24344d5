#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/sdl/PictureDecoder.h"

namespace platform {

namespace {

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(engine::Clamp01(unit) * 255.0f)); }

SDL_Color Bytes(engine::Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Pictures are remade when the window's scale moves this far from the one they
// were made for.
constexpr float kRemakeRatio = 1.25f;

// A rectangle with its edges on whole pixels (a shown one at least a pixel each
// way). Something that moves or grows by less than a pixel then draws the same
// frame, which is not drawn again: the story's bobbing arrow moves in whole-pixel
// steps with still frames between them, not a redraw of the window every frame.
// A change over more of the screen than this draws all of it again.
constexpr double kWholeShare = 0.6;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

SDL_FRect OnWholePixels(const SDL_FRect& r) {
  if (r.w <= 0 || r.h <= 0) return r;
  const float left = std::round(r.x), top = std::round(r.y);
  const float right = std::max(left + 1, std::round(r.x + r.w)), bottom = std::max(top + 1, std::round(r.y + r.h));
  return {left, top, right - left, bottom - top};
}

}  // namespace

SDL_Rect ToClip(const SDL_FRect& rect) {
  const int left = static_cast<int>(std::floor(rect.x)), top = static_cast<int>(std::floor(rect.y));
  const int right = static_cast<int>(std::ceil(rect.x + rect.w)), bottom = static_cast<int>(std::ceil(rect.y + rect.h));
  return {left, top, right - left, bottom - top};
}

// The far edges in 64 bits: x + w may pass what an int holds. The width that
// comes out is at most either rectangle's, so it fits again.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int64_t right = std::min(int64_t{a.x} + a.w, int64_t{b.x} + b.w);
  const int64_t bottom = std::min(int64_t{a.y} + a.h, int64_t{b.y} + b.h);
  return {left, top, static_cast<int>(std::max<int64_t>(0, right - left)),
          static_cast<int>(std::max<int64_t>(0, bottom - top))};
}

namespace {
// The pixels a command may touch: its rectangle and the pixel around it (pictures
// are filtered), within its clip.
SDL_Rect Reach(const SDL_FRect& dst, const SDL_Rect& clip) {
  const SDL_Rect pixels = ToClip(dst);
  return Intersect({pixels.x - 1, pixels.y - 1, pixels.w + 2, pixels.h + 2}, clip);
}
}  // namespace

bool Renderer::Command::operator==(const Command& other) const {
  return textureId == other.textureId && Same(src, other.src) && Same(dst, other.dst) && color.r == other.color.r &&
         color.g == other.color.g && color.b == other.color.b && color.a == other.color.a && flip == other.flip &&
         Same(clip, other.clip);
}

Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts, size_t budget)
    : renderer_(renderer), fonts_(fonts), budget_(budget) {}

Renderer::~Renderer() {
  decoder_.reset();  // its thread stops before the pictures go
  for (auto& [file, picture] : pictures_) Release(picture);
  for (auto& [key, entry] : texts_) Release(entry);
}

void Renderer::Release(Picture& picture) {
  if (picture.texture) SDL_DestroyTexture(picture.texture);
  picture.texture = nullptr;
  bytes_ -= picture.bytes;
  picture.bytes = 0;
}

void Renderer::Release(RenderedText& entry) {
  for (SDL_Texture** texture : {&entry.fill, &entry.outline}) {
    if (*texture) SDL_DestroyTexture(*texture);
    *texture = nullptr;
  }
  bytes_ -= entry.bytes;
  entry.bytes = 0;
}

bool Renderer::Prepare(engine::Engine& engine, const engine::ScreenFit& fit) {
  fit_ = fit;
  ++frame_;
  FollowScene(engine);
  FitPictures(fit);
  // A new scene's pictures are read on the decoder's thread while this frame
  // reads those it shows.
  AskDecoder(engine);
  screen_ = ToClip({0, 0, fit.pixels.x, fit.pixels.y});
  list_.Build(engine);
  leftOut_ = false;
  AddCommands(picturesFirst_);
  // A frame with no picture to show without them waits for them.
  if (leftOut_ && std::none_of(commands_.begin(), commands_.end(), [](const Command& c) { return c.texture; })) {
    leftOut_ = false;
    AddCommands(false);
  }
  LetGoOfTheGoingScene(engine);
  KeepWithinBudget();
  return !drawn_ || commands_ != shown_;
}

void Renderer::AddCommands(bool leaveOutNew) {
  commands_.clear();
  const std::vector<engine::DrawCommand>& list = list_.commands();
  const size_t first = TopmostCover();
  clips_.assign(1, screen_);
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::DrawCommand& c = list[i];
    if (FollowClip(c) || i < first) continue;
    if (clips_.back().w <= 0 || clips_.back().h <= 0) continue;  // scrolled out of its view
    if (c.kind == engine::DrawCommand::Kind::Sprite) {
      if (leaveOutNew && !pictures_.contains(c.sprite->file) && requested_.contains(c.sprite->file)) leftOut_ = true;
      else AddSprite(c);
    } else if (c.kind == engine::DrawCommand::Kind::Text) {
      if (leaveOutNew && !texts_.contains(KeyOf(*c.text, c.wrapWidth))) leftOut_ = true;
      else AddText(c);
    } else {
      Add(nullptr, 0, {}, PixelRect(c), c.color);  // a plain rectangle of its colour
    }
  }
}

void Renderer::FitPictures(const engine::ScreenFit& fit) {
  // Pictures are made for the window's scale (never above their own size); a
  // large resize makes them again.
  const float scale = std::min(1.0f, fit.scale);
  if (pictureScale_ <= 0 || scale > pictureScale_ * kRemakeRatio || scale * kRemakeRatio < pictureScale_) {
    for (auto& [file, picture] : pictures_) Release(picture);
    pictures_.clear();
    pictureScale_ = scale;
    ForgetRequests();
  }
}

void Renderer::DrawPrepared() { DrawCommands(nullptr); }

void Renderer::DrawChanges() {
  SDL_Rect area{};
  if (drawn_ && shown_.size() == commands_.size()) {
    for (size_t i = 0; i < commands_.size(); ++i) {
      if (commands_[i] == shown_[i]) continue;
      area = Union(area, Reach(shown_[i].dst, shown_[i].clip));
      area = Union(area, Reach(commands_[i].dst, commands_[i].clip));
    }
    area = Intersect(area, screen_);
    if (static_cast<double>(area.w) * area.h <= kWholeShare * static_cast<double>(screen_.w) * screen_.h) {
      DrawCommands(&area);
      return;
    }
  }
  DrawCommands(nullptr);
}

void Renderer::DrawCommands(const SDL_Rect* area) {
  SDL_RenderSetClipRect(renderer_, area);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (area) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, area);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_Rect clip{};
  for (const Command& c : commands_) {
    SDL_Rect wanted = c.clip;
    if (area) {
      if (Empty(Intersect(Reach(c.dst, c.clip), *area))) continue;
      wanted = Intersect(wanted, *area);
    }
    if (!Same(wanted, clip)) {
      clip = wanted;
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    if (!c.texture) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer_, &c.dst);
      continue;
    }
    // Pictures and glyphs are tinted as they are drawn, so a colour change or a
    // fade costs no new texture.
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    SDL_RenderCopyExF(renderer_, c.texture, c.src.w > 0 ? &c.src : nullptr, &c.dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(c.flip));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  shown_.assign(commands_.begin(), commands_.end());  // within the capacity of earlier frames
  drawn_ = true;
}

bool Renderer::showsPicture() const {
  return drawn_ && std::any_of(shown_.begin(), shown_.end(), [](const Command& c) { return c.texture != nullptr; });
}

void Renderer::Draw(engine::Engine& engine, const engine::ScreenFit& fit) {
  Prepare(engine, fit);
  DrawPrepared();
}

void Renderer::Add(SDL_Texture* texture, unsigned id, const SDL_Rect& src, const SDL_FRect& dst, engine::Color color,
                   int flip) {
  commands_.push_back({texture, id, src, OnWholePixels(dst), Bytes(color), flip, clips_.back()});
}

SDL_FRect Renderer::PixelRect(const engine::DrawCommand& command) const {
  const float w = command.size.x * fit_.scale, h = command.size.y * fit_.scale;
  return {fit_.PixelX(command.centre.x) - w / 2, fit_.PixelY(command.centre.y) - h / 2, w * command.fill, h};
}

bool Renderer::FollowClip(const engine::DrawCommand& command) {
  switch (command.kind) {
    case engine::DrawCommand::Kind::Clip:
      clips_.push_back(Intersect(clips_.back(), ToClip(PixelRect(command))));
      return true;
    case engine::DrawCommand::Kind::Unclip:
      if (clips_.size() > 1) clips_.pop_back();
      return true;
    default:
      return false;
  }
}

size_t Renderer::TopmostCover() {
  // Nothing under the topmost opaque picture that covers the whole screen shows,
  // so nothing under it is read, rendered or drawn (a new scene's title card
  // hides the scene being set up beneath it). Only the candidates' pictures are
  // read to learn whether they are opaque, the topmost first.
  const std::vector<engine::DrawCommand>& list = list_.commands();
  covers_.clear();
  clips_.assign(1, screen_);
  for (size_t i = 0; i < list.size(); ++i)
    if (!FollowClip(list[i]) && Covers(list[i])) covers_.push_back(i);
  for (auto it = covers_.rbegin(); it != covers_.rend(); ++it) {
    const Picture* picture = PictureFor(*list[*it].sprite);
    if (picture->texture && picture->opaque) return *it;
  }
  return 0;
}

bool Renderer::Covers(const engine::DrawCommand& command) const {
  if (command.kind != engine::DrawCommand::Kind::Sprite || Byte(command.color.a) < 255) return false;
  if (!Same(clips_.back(), screen_)) return false;
  const SDL_FRect dst = PixelRect(command);
  return dst.x <= static_cast<float>(screen_.x) && dst.y <= static_cast<float>(screen_.y) &&
         dst.x + dst.w >= static_cast<float>(screen_.x + screen_.w) && dst.y + dst.h >= static_cast<float>(screen_.y + screen_.h);
}

void Renderer::AddSprite(const engine::DrawCommand& command) {
  const Picture* picture = PictureFor(*command.sprite);
  if (!picture->texture) return;  // a file that cannot be read draws nothing
  const SDL_Rect src = SourceRect(*picture, command);
  if (src.w <= 0 || src.h <= 0) return;
  const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
  Add(picture->texture, picture->id, src, PixelRect(command), command.color, flip);
}

void Renderer::AddText(const engine::DrawCommand& command) {
  const engine::Text& text = *command.text;
  RenderedText* entry = TextFor(text, command.wrapWidth);
  if (!entry->fill) return;

  const float sx = command.scaleX * fit_.scale, sy = command.scaleY * fit_.scale;
  const float w = static_cast<float>(entry->width) * sx, h = static_cast<float>(entry->height) * sy;
  // The label's rectangle; a label without one is as big as its text, centred
  // where it stands.
  SDL_FRect rect = PixelRect(command);
  if (command.size.x <= 0) {
    rect.w = static_cast<float>(entry->width) * command.scaleX * fit_.scale;
    rect.x -= rect.w / 2;
  }
  if (command.size.y <= 0) {
    rect.h = static_cast<float>(entry->height) * command.scaleY * fit_.scale;
    rect.y -= rect.h / 2;
  }
  float x = rect.x + (rect.w - w) / 2, y = rect.y + (rect.h - h) / 2;
  if (text.align == engine::Align::Left) x = rect.x;
  else if (text.align == engine::Align::Right) x = rect.x + rect.w - w;
  if (text.valign == engine::VAlign::Top) y = rect.y;
  else if (text.valign == engine::VAlign::Bottom) y = rect.y + rect.h - h;

  if (entry->outline) {
    engine::Color outline = text.outline;
    outline.a *= command.color.a;
    const float pad = static_cast<float>(entry->outlinePixels);
    Add(entry->outline, entry->outlineId, {}, {x - pad * sx, y - pad * sy, w + 2 * pad * sx, h + 2 * pad * sy}, outline);
  }
  Add(entry->fill, entry->fillId, {}, {x, y, w, h}, command.color);
}

SDL_Rect Renderer::SourceRect(const Picture& picture, const engine::DrawCommand& command) {
  // The list gives the part shown in the file's pixels, and the texture may be
  // smaller: a gauge's part is taken again of the whole part (as wide as the
  // sprite) in the texture's own pixels, so that its edge is rounded once.
  const int whole = command.sprite->w;
  SDL_Rect src = Intersect({0, 0, picture.width, picture.height},
                           {command.flipX ? command.srcX + command.srcW - whole : command.srcX, command.srcY, whole, command.srcH});
  if (picture.scale != 1) {
    auto at = [&](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * picture.scale)); };
    const int left = at(src.x), top = at(src.y);
    src = {left, top, std::max(1, at(src.x + src.w) - left), std::max(1, at(src.y + src.h) - top)};
  }
  if (src.w <= 0) return src;
  const int shown = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * command.fill)));
  if (command.flipX) src.x += src.w - shown;
  src.w = shown;
  return src;
}

void Renderer::FollowScene(engine::Engine& engine) {
  const engine::Resources& resources = engine.resources();
  if (resources.scenesBegun() == scene_) return;
  scene_ = resources.scenesBegun();
  for (auto& [key, entry] : texts_) Release(entry);
  texts_.clear();
  // What the scene asked for and what it will read stays, with what is on its way
  // to the decoder for it (read ahead while the last scene faded out).
  std::unordered_set<std::string> keep = FilesOf(engine.scenes().activeName());
  keep.insert(resources.sceneFiles().begin(), resources.sceneFiles().end());
  KeepRequests(keep);
  AskAfresh();
  ReleasePicturesBut([&](const std::string& file, const Picture&) { return keep.contains(file); });
}

void Renderer::ReleasePicturesBut(const std::function<bool(const std::string&, const Picture&)>& keep) {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (keep(it->first, it->second)) {
      ++it;
      continue;
    }
    Release(it->second);
    it = pictures_.erase(it);
  }
}

void Renderer::KeepRequests(const std::unordered_set<std::string>& keep) {
  if (decoder_) decoder_->Cancel([&](const std::string& file) { return keep.contains(file); });
  for (auto it = requested_.begin(); it != requested_.end();) {
    if (keep.contains(it->first)) {
      ++it;
      continue;
    }
    requestedBytes_ -= it->second;
    it = requested_.erase(it);
  }
}

void Renderer::ForgetRequests() {
  KeepRequests({});
  AskAfresh();
}

void Renderer::AskAfresh() {
  askedNoted_ = askedListed_ = askedFirst_ = askedAhead_ = 0;
  ahead_.clear();
}

size_t Renderer::Estimate(int fileWidth, int fileHeight) const {
  const double scale = pictureScale_ > 0 && pictureScale_ < 1 ? pictureScale_ : 1;
  return static_cast<size_t>(static_cast<double>(fileWidth) * scale * static_cast<double>(fileHeight) * scale * 4);
}

void Renderer::Answered(const std::string& file) {
  if (auto it = requested_.find(file); it != requested_.end()) {
    requestedBytes_ -= it->second;
    requested_.erase(it);
  }
}

void Renderer::AskDecoder(engine::Engine& engine) {
  if (!decoder_) return;
  // What the manifest says the scene shows goes to the decoder in the order it
  // shows, then whatever else the scene asked for, then, once the next scene is
  // known, what that one shows (its first frame first).
  Ask(manifest_.Of(engine.scenes().activeName()), askedListed_);
  Ask(engine.resources().sceneFiles(), askedNoted_);
  const std::string& next = engine.scenes().nextName();
  if (next.empty()) return;
  if (next != ahead_) {
    ahead_ = next;
    askedFirst_ = askedAhead_ = 0;
    // The largest first: the backdrop the rest stands on.
    std::vector<std::pair<long long, std::string>> bySize;
    for (const std::string& file : manifest_.FirstDrawn(next)) {
      const auto [w, h] = engine::ReadImageSize(file);
      bySize.emplace_back(-static_cast<long long>(w) * h, file);
    }
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    aheadFirst_.clear();
    for (auto& [size, file] : bySize) aheadFirst_.push_back(std::move(file));
    // Once it is asked for, what the going scene has not had read yet never shows.
    if (!engine.scenes().pendingName().empty()) KeepRequests(FilesOf(next));
  }
  Ask(aheadFirst_, askedFirst_);
  Ask(manifest_.Of(next), askedAhead_);
}

std::unordered_set<std::string> Renderer::FilesOf(const std::string& scene) const {
  return {manifest_.Of(scene).begin(), manifest_.Of(scene).end()};
}

void Renderer::LetGoOfTheGoingScene(engine::Engine& engine) {
  // Once the next scene is asked for, the going one shows at most what this
  // frame shows (a loading screen, or the end of its fade): the rest of its
  // pictures make room for the next one's, which are then asked for again.
  const std::string& next = engine.scenes().pendingName();
  if (next.empty() || lettingGo_ == scene_) return;
  lettingGo_ = scene_;
  const std::unordered_set<std::string> keep = FilesOf(next);
  ReleasePicturesBut(
      [&](const std::string& file, const Picture& picture) { return keep.contains(file) || picture.lastUsed == frame_; });
  askedFirst_ = askedAhead_ = 0;
}

bool Renderer::ReadyForNext(engine::Engine& engine, bool backdropDoes) const {
  const std::string& next = engine.scenes().pendingName();
  if (next.empty()) return true;
  if (next != ahead_) return false;
  if (backdropDoes && !aheadFirst_.empty()) {
    const auto backdrop = pictures_.find(aheadFirst_.front());
    if (backdrop != pictures_.end() && backdrop->second.texture && backdrop->second.opaque) return true;
  }
  if (askedFirst_ < aheadFirst_.size()) return false;  // not all asked for yet
  for (const std::string& file : aheadFirst_)
    if (requested_.contains(file)) return false;
  return true;
}

void Renderer::Ask(const std::vector<std::string>& files, size_t& asked) {
  // Each only as long as the budget has room for it beside what is held and
  // already asked for; the rest is read when shown, if ever.
  for (; asked < files.size(); ++asked) {
    const std::string& file = files[asked];
    if (!engine::IsPictureFile(file)) continue;
    if (pictures_.contains(file) || requested_.contains(file)) continue;
    const auto [w, h] = engine::ReadImageSize(file);
    const size_t expected = Estimate(w, h);
    if (bytes_ + requestedBytes_ + expected > budget_) continue;
    requested_.emplace(file, expected);
    requestedBytes_ += expected;
    decoder_->Request(file, pictureScale_);
  }
}

bool Renderer::PreloadStep(engine::Engine& engine, bool more) {
  FollowScene(engine);
  if (!decoder_) decoder_ = std::make_unique<PictureDecoder>();
  AskDecoder(engine);
  if (!more) return false;
  std::optional<PictureDecoder::Finished> finished = decoder_->TakeFinished();
  if (!finished) return false;
  Answered(finished->file);
  if (pictures_.contains(finished->file)) {
    SDL_FreeSurface(finished->surface);
    return true;
  }
  Picture picture = Make(*finished);
  picture.lastUsed = frame_;
  pictures_.emplace(finished->file, picture);
  return true;
}

bool Renderer::preloadSettled(engine::Engine& engine) const {
  return requested_.empty() && askedNoted_ >= engine.resources().sceneFiles().size() &&
         askedListed_ >= manifest_.Of(engine.scenes().activeName()).size();
}

Renderer::Picture* Renderer::PictureFor(const engine::Sprite& sprite) {
  auto it = pictures_.find(sprite.file);
  if (it == pictures_.end()) {
    // Needed now: from the decoder if it has it under way, else read here. A
    // file that cannot be read stays a missing picture (and is not read again
    // while its scene lasts).
    std::optional<PictureDecoder::Finished> finished;
    if (decoder_ && requested_.contains(sprite.file)) {
      Answered(sprite.file);
      finished = decoder_->Claim(sprite.file);
    }
    if (!finished) finished = LoadPicture(sprite.file, pictureScale_);
    it = pictures_.emplace(sprite.file, Make(*finished)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

Renderer::Picture Renderer::Make(PictureDecoder::Finished& finished) {
  Picture picture;
  if (!finished.surface) return picture;
  picture.width = finished.fileWidth;
  picture.height = finished.fileHeight;
  picture.opaque = finished.opaque;
  picture.scale = static_cast<float>(finished.surface->w) / static_cast<float>(std::max(1, finished.fileWidth));
  picture.texture = Upload(finished.surface, picture.id, picture.bytes);
  SDL_FreeSurface(finished.surface);
  finished.surface = nullptr;
  return picture;
}

SDL_Texture* Renderer::Upload(SDL_Surface* surface, unsigned& id, size_t& bytes) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  id = ++nextTextureId_;
  bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  bytes_ += bytes;
  return texture;
}

Renderer::TextKeyView Renderer::KeyOf(const engine::Text& text, int wrapWidth) {
  return {text.text, text.fontSize, text.bold, text.outline.a > 0, wrapWidth, text.align};
}

Renderer::RenderedText* Renderer::TextFor(const engine::Text& text, int wrapWidth) {
  const TextKeyView key = KeyOf(text, wrapWidth);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextKey owned(key);
    RenderedText entry = Render(owned);
    it = texts_.emplace(std::move(owned), entry).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

Renderer::RenderedText Renderer::Render(const TextKey& key) {
  const auto& [text, fontSize, bold, outlined, wrapWidth, align] = key;
  RenderedText entry;
  TTF_Font* font = fonts_.Get(fontSize, bold);
  if (!font) return entry;
  fonts_.Layout(font, text, wrapWidth, lines_);
  int widest = 0;
  for (const Fonts::Line& line : lines_) widest = std::max(widest, line.width);
  const int skip = TTF_FontLineSkip(font);
  const int height = skip * static_cast<int>(lines_.size());
  if (widest <= 0 || height <= 0) return entry;
  entry.width = widest;
  entry.height = height;
  entry.outlinePixels = engine::DrawList::OutlinePixels(fontSize);

  // Glyphs are rendered white and tinted when drawn.
  auto compose = [&](TTF_Font* face, int pad, unsigned& id) -> SDL_Texture* {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest + 2 * pad, height + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    std::string piece;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const Fonts::Line& line = lines_[i];
      if (line.end <= line.begin) continue;
      piece.assign(text, line.begin, line.end - line.begin);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, piece.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      int x = (widest - line.width) / 2;
      if (align == engine::Align::Left) x = 0;
      else if (align == engine::Align::Right) x = widest - line.width;
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, static_cast<int>(i) * skip, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, block, &at);
      SDL_FreeSurface(glyphs);
    }
    size_t bytes = 0;
    SDL_Texture* texture = Upload(block, id, bytes);
    entry.bytes += bytes;
    SDL_FreeSurface(block);
    return texture;
  };
  entry.fill = compose(font, 0, entry.fillId);
  if (outlined)
    if (TTF_Font* outline = fonts_.Get(fontSize, bold, entry.outlinePixels))
      entry.outline = compose(outline, entry.outlinePixels, entry.outlineId);
  return entry;
}

void Renderer::KeepWithinBudget() {
  // What this frame shows stays; of the rest, the longest unused goes first.
  while (bytes_ > budget_) {
    auto oldestPicture = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
      if (it->second.bytes > 0 && it->second.lastUsed != frame_ &&
          (oldestPicture == pictures_.end() || it->second.lastUsed < oldestPicture->second.lastUsed))
        oldestPicture = it;
    auto oldestText = texts_.end();
    for (auto it = texts_.begin(); it != texts_.end(); ++it)
      if (it->second.bytes > 0 && it->second.lastUsed != frame_ &&
          (oldestText == texts_.end() || it->second.lastUsed < oldestText->second.lastUsed))
        oldestText = it;
    if (oldestPicture == pictures_.end() && oldestText == texts_.end()) return;  // the frame alone is over
    if (oldestText == texts_.end() ||
        (oldestPicture != pictures_.end() && oldestPicture->second.lastUsed <= oldestText->second.lastUsed)) {
      Release(oldestPicture->second);
      pictures_.erase(oldestPicture);
    } else {
      Release(oldestText->second);
      texts_.erase(oldestText);
    }
  }
}

}  // namespace platform
