#pragma once
// Draws the engine's scene tree into an SDL renderer: the window's every frame,
// and an offscreen surface for pictures of a frame. Both use this one class, so a
// shot shows exactly what the window shows.
//
// What is drawn, and in which order, is the engine's draw list (engine/DrawList.h,
// the one walk of the tree every runtime paints from): a scroll view clips what
// lies inside it to its own rectangle, nothing else is clipped, and the screen
// shows the canvas and whatever lies beyond it on a wider or taller screen (see
// engine/ScreenFit.h).
//
// A frame is worked out first (Prepare: the draw list turned into the textures,
// pixel rectangles, tints and clips it is made of) and drawn after
// (DrawPrepared). Two frames with the same list look the same, so the window is
// not redrawn while nothing changes.
// What lies under the topmost opaque picture that covers the whole screen (a
// title card, a loading picture) cannot show, and is neither read nor drawn.
//
// Pictures are decoded while a scene comes in (Preload, from the files the scene
// asked for and those the asset manifest says it reads), kept at the size the
// window shows them at, and let go when the scene goes; while a scene fades out
// for the next, the next one's first pictures are read already. Rendered texts
// are kept by text, size and style for the scene's life. What is held stays within a budget of bytes: past it, what the frame does
// not show goes first, the longest unused first. A steady frame uploads nothing
// and allocates nothing.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/SceneFiles.h"
#include "engine/Text.h"
#include "platform/sdl/Fonts.h"
#include "engine/ScreenFit.h"
#include "platform/sdl/PictureDecoder.h"

namespace engine {
class Engine;
class Resources;
struct Sprite;
}  // namespace engine

namespace platform {

class Renderer {
 public:
  // Decoded bytes of pictures and texts held at most: a phone's share for them.
  static constexpr size_t kDefaultBudget = size_t{32} << 20;

  Renderer(SDL_Renderer* renderer, Fonts& fonts, size_t budget = kDefaultBudget);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Works out the frame of the scene as `fit` maps it (the fit of the target's
  // own size), reading the pictures and rendering the texts it needs; whether it
  // differs from the frame drawn last.
  bool Prepare(engine::Engine& engine, const engine::ScreenFit& fit);
  // Clears the whole target and draws the prepared frame.
  void DrawPrepared();
  // Draws the prepared frame over the one drawn last, which the target still
  // holds (a texture of the window's frame): only the pixels that a changed
  // command covers, or covered, are drawn again, each command that reaches them
  // clipped to them; all of it when the list's length changed, nothing was drawn
  // yet, or the change covers most of the screen.
  void DrawChanges();
  // Both at once.
  void Draw(engine::Engine& engine, const engine::ScreenFit& fit);
  // What each scene reads (its files as the engine's Resources name them), so
  // that its pictures can be read before it asks.
  void SetSceneFiles(engine::SceneFiles manifest) { manifest_ = std::move(manifest); }
  // Has the pictures the active scene asked for or will (and, while another is
  // on its way, the next scene's) read on the decoder's thread, and makes
  // textures of those read while `more()` says there is time for another; the
  // budget bounds what is asked for. Whether every picture asked for is held.
  template <typename More>
  bool Preload(engine::Engine& engine, More more) {
    while (PreloadStep(engine, more())) {
    }
    return preloadSettled(engine);
  }
  // Has the pictures made for the window's scale as `fit` gives it (Prepare does
  // so too): called before the first frame is prepared, the pictures read ahead
  // of it are read at that scale, not read again once it comes.
  void FitPictures(const engine::ScreenFit& fit);
  // Whether the pictures the first frame of the scene asked for shows are read
  // (or are past the budget, so not read ahead); true when none is asked for.
  // With `backdropDoes`, also once the largest of them (read first) is held and
  // opaque: the backdrop can show before the rest (see SetPicturesFirst).
  bool ReadyForNext(engine::Engine& engine, bool backdropDoes = false) const;
  // Whether the frame drawn last shows any picture or text (not only black and
  // plain rectangles): the game's own picture is on the screen.
  bool showsPicture() const;
  // While set, a frame that shows a picture leaves out the texts not rendered
  // yet and the pictures the decoder is still reading, so that the pictures
  // held come on the screen without waiting for them: the next frame has them.
  // Whether the frame prepared last left one out.
  void SetPicturesFirst(bool on) { picturesFirst_ = on; }
  bool leftOut() const { return leftOut_; }
  // Makes the next Prepare report a change (the window lost what it showed).
  void Invalidate() { drawn_ = false; }

  size_t bytesHeld() const { return bytes_; }
  size_t picturesHeld() const { return pictures_.size(); }
  bool holdsPicture(std::string_view file) const { return pictures_.find(file) != pictures_.end(); }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;  // nullptr: the file could not be read
    unsigned id = 0;                 // unique among every texture made
    int width = 0, height = 0;       // of the file
    float scale = 1;                 // texture pixels per file pixel
    bool opaque = false;             // no pixel lets what is beneath show
    size_t bytes = 0;
    unsigned lastUsed = 0;
  };
  // What a rendered text shows; a change of any of these is another texture.
  using TextKey = std::tuple<std::string, int, bool, bool, int, engine::Align>;
  using TextKeyView = std::tuple<std::string_view, int, bool, bool, int, engine::Align>;
  struct TextKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return TextKeyView(a) < TextKeyView(b);
    }
  };
  struct RenderedText {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    unsigned fillId = 0, outlineId = 0;
    int width = 0, height = 0;  // of the fill, canvas units
    int outlinePixels = 0;
    size_t bytes = 0;
    unsigned lastUsed = 0;
  };
  // One step of a frame: a picture (or, without one, a filled rectangle) with its
  // tint, under a clip.
  struct Command {
    SDL_Texture* texture = nullptr;
    unsigned textureId = 0;  // what two frames compare, as a texture's address may be reused
    SDL_Rect src{};          // w == 0: the whole texture
    SDL_FRect dst{};
    SDL_Color color{};
    int flip = 0;
    SDL_Rect clip{};
    bool operator==(const Command& other) const;
  };

  // The index in the draw list of the topmost opaque picture that covers the
  // whole screen (0 when there is none): where drawing begins.
  size_t TopmostCover();
  // Whether a command draws fully opaque over the whole screen, if its picture is.
  bool Covers(const engine::DrawCommand& command) const;
  // Follows a Clip or Unclip command in clips_; whether it was one.
  bool FollowClip(const engine::DrawCommand& command);
  void AddSprite(const engine::DrawCommand& command);
  void AddText(const engine::DrawCommand& command);
  // The frame's commands from the draw list built, the texts not rendered yet
  // and the pictures still being read left out when asked.
  void AddCommands(bool leaveOutNew);
  static TextKeyView KeyOf(const engine::Text& text, int wrapWidth);
  void Add(SDL_Texture* texture, unsigned id, const SDL_Rect& src, const SDL_FRect& dst, engine::Color color, int flip = 0);
  // A command's rectangle in pixels.
  SDL_FRect PixelRect(const engine::DrawCommand& command) const;
  // Clears `area` of the target (the whole target: nullptr) and draws there the
  // commands that reach into it.
  void DrawCommands(const SDL_Rect* area);

  // A scene that went takes its pictures and texts with it, but for those the
  // scene that came reads too.
  void FollowScene(engine::Engine& engine);
  // Asks the decoder for the scene's new pictures; with `more`, makes a texture
  // of one it has read. Whether one was made.
  bool PreloadStep(engine::Engine& engine, bool more);
  bool preloadSettled(engine::Engine& engine) const;
  void AskDecoder(engine::Engine& engine);
  // Asks for the pictures among `files` from `asked` on, as far as the budget goes.
  void Ask(const std::vector<std::string>& files, size_t& asked);
  // The files the manifest gives a scene.
  std::unordered_set<std::string> FilesOf(const std::string& scene) const;
  // Once the next scene is asked for, lets go of the going one's pictures this
  // frame does not show.
  void LetGoOfTheGoingScene(engine::Engine& engine);
  // Lets go of the requests (and what the decoder has read for them) but for
  // those of the files in `keep`.
  void KeepRequests(const std::unordered_set<std::string>& keep);
  void ForgetRequests();
  // The read-ahead starts again from the first of the scene's files.
  void AskAfresh();
  // Lets go of the pictures `keep` does not keep.
  void ReleasePicturesBut(const std::function<bool(const std::string&, const Picture&)>& keep);
  // A request answered (read, or claimed for drawing): its bytes leave the count.
  void Answered(const std::string& file);
  size_t Estimate(int fileWidth, int fileHeight) const;
  Picture* PictureFor(const engine::Sprite& sprite);
  Picture Make(PictureDecoder::Finished& finished);
  // The part of a picture's file that a command shows, in texture pixels.
  static SDL_Rect SourceRect(const Picture& picture, const engine::DrawCommand& command);
  RenderedText* TextFor(const engine::Text& text, int wrapWidth);
  RenderedText Render(const TextKey& key);
  SDL_Texture* Upload(SDL_Surface* surface, unsigned& id, size_t& bytes);
  void Release(Picture& picture);
  void Release(RenderedText& entry);
  // Lets go of what this frame does not show, the longest unused first, until the
  // budget holds.
  void KeepWithinBudget();

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  size_t budget_;
  engine::ScreenFit fit_;
  SDL_Rect screen_{};  // the whole target
  engine::DrawList list_;       // the frame being worked out, its storage kept between frames
  std::vector<SDL_Rect> clips_;  // the clips in force at a command: the screen, then scroll views
  std::vector<size_t> covers_;   // candidates for the topmost cover, in drawing order
  unsigned frame_ = 0;
  unsigned nextTextureId_ = 0;
  float pictureScale_ = 0;   // the window scale the pictures were made for
  unsigned scene_ = ~0u;     // the scene whose pictures are held
  std::unique_ptr<PictureDecoder> decoder_;  // started by the first Preload
  engine::SceneFiles manifest_;
  // How many were looked at of the files the scene asked for (noted), of those
  // the manifest gives it (listed), and of those it gives the next scene
  // (`ahead_`): the pictures of its first frame, then all.
  size_t askedNoted_ = 0, askedListed_ = 0, askedFirst_ = 0, askedAhead_ = 0;
  std::string ahead_;
  std::vector<std::string> aheadFirst_;  // its first frame's pictures, the largest first
  unsigned lettingGo_ = ~0u;  // the scene whose pictures made room for the next one's
  std::map<std::string, size_t, std::less<>> requested_;  // asked of the decoder: expected bytes
  size_t requestedBytes_ = 0;
  size_t bytes_ = 0;
  std::vector<Command> commands_;
  std::vector<Command> shown_;  // what the target shows, once drawn_
  bool drawn_ = false;
  bool picturesFirst_ = false, leftOut_ = false;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<TextKey, RenderedText, TextKeyLess> texts_;
  std::vector<Fonts::Line> lines_;
};

// Pixels of a rectangle turned into the whole pixels SDL clips with.
SDL_Rect ToClip(const SDL_FRect& rect);
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace platform
