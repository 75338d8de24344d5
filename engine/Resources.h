#pragma once
// Resources by resource path ("Img_Enemy3/05.shield", "Music/Battle1",
// "Data/Part1DataE", "Prefab/Panel_LogText"). Files live under one asset folder; a
// path that resolves to nothing gives an empty resource, never an error. Loaded
// resources are cached for the run.
//
// The files the active scene asks for are noted, so that a runtime can decode
// its pictures while the scene comes in (behind its fade) and let go of those of
// a scene that went, and so that the asset manifest can tell what each scene
// reads.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A picture: a file (PNG or SVG) and the rectangle of it that the sprite covers.
// The art tools cut a picture's transparent margins away: the rectangle then
// holds only the drawn part of a larger frame, and the sprite notes where. The
// frame is the picture's own size (what it is drawn at, what it is placed by);
// the rectangle is what the file holds. An untrimmed picture is its own frame.
struct Sprite {
  std::string path;  // resource path the game asked for
  std::string file;  // file on disk; empty for a missing picture
  int x = 0, y = 0, w = 0, h = 0;  // the stored rectangle, in the file's pixels
  int offsetX = 0, offsetY = 0;    // where it lies inside the frame
  int frameW = 0, frameH = 0;      // the whole frame
  bool empty() const { return file.empty(); }
};
using SpriteRef = std::shared_ptr<const Sprite>;

struct AudioClip {
  std::string path;
  std::string file;    // empty for a missing sound
  double length = 0;   // seconds, read from the file header
  bool empty() const { return file.empty(); }
};
using ClipRef = std::shared_ptr<const AudioClip>;

class Resources {
 public:
  using Template = std::function<GameObject&(GameObject& parent)>;

  explicit Resources(std::string root = {}) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  SpriteRef LoadSprite(const std::string& path);
  // The same sprite without noting its file among the scene's: for a picture the
  // scene may never show. A later LoadSprite of the path notes it.
  SpriteRef FindSprite(const std::string& path);
  // All sprites of a sheet, in order; empty when the sheet is missing.
  const std::vector<SpriteRef>& LoadSheet(const std::string& path);
  // One sprite of a sheet by its index. A sheet that is missing or too short gives
  // a missing picture, which draws nothing (no sprite at all would be a plain
  // rectangle of the image's colour).
  SpriteRef SheetSprite(const std::string& sheet, size_t index);
  ClipRef LoadClip(const std::string& path);
  // The text of a text asset; empty when missing.
  const std::string& LoadText(const std::string& path);

  // Object templates are built in code by the scene builders.
  void RegisterTemplate(const std::string& path, Template build);
  // Builds a copy of the template under `parent`; nullptr when unknown.
  GameObject* Instantiate(const std::string& path, GameObject& parent) const;

  // Files asked for since the active scene began to load (pictures with their
  // sheets' layouts, sounds, texts), in the order first asked, whether already
  // loaded or not; and how many scenes have begun, so a runtime sees a scene go.
  const std::vector<std::string>& sceneFiles() const { return sceneFiles_; }
  unsigned scenesBegun() const { return scenesBegun_; }
  // Called by the engine as a new scene begins to load.
  void BeginScene();

  // The file that would serve a path with one of the extensions, or empty.
  std::string Resolve(const std::string& path, std::initializer_list<const char*> extensions) const;

 private:
  void NoteFile(const std::string& file);

  std::string root_;
  std::vector<std::string> sceneFiles_;
  std::set<std::string, std::less<>> noted_;  // sceneFiles_, for lookup
  unsigned scenesBegun_ = 0;
  std::map<std::string, SpriteRef> sprites_;
  struct SheetAsset {
    std::string picture, layout;  // both empty when either is missing
    std::vector<SpriteRef> sprites;
  };
  SheetAsset ReadSheet(const std::string& path) const;
  std::map<std::string, SheetAsset> sheets_;
  std::map<std::string, SpriteRef> missingEntries_;  // by sheet
  std::map<std::string, ClipRef> clips_;
  struct TextAsset {
    std::string file, text;
  };
  std::map<std::string, TextAsset> texts_;
  std::map<std::string, Template> templates_;
};

// Whether a file is a picture the game draws (PNG or SVG), by its name.
bool IsPictureFile(std::string_view file);
// Reads picture dimensions from a PNG or SVG file's header; {0,0} when unreadable.
std::pair<int, int> ReadImageSize(const std::string& file);
// The same from the first bytes of a file: its first 24 for a PNG, up to the
// first 4 KiB for an SVG.
std::pair<int, int> ImageSize(std::string_view head, bool svg);

// A picture file's size and the frame it was cut from.
struct PictureFrame {
  int w = 0, h = 0;              // pixels in the file; 0 when unreadable
  int offsetX = 0, offsetY = 0;  // where they lie inside the frame
  int frameW = 0, frameH = 0;    // w x h for an untrimmed picture
};
// A trimmed PNG names its frame before its pixels as a trimmed picture's page is
// named: an oFFs chunk (the offset) and a vpAg chunk (the page's size), both in
// pixels. Without both, or with either damaged or not holding the picture, the
// picture is its own frame. Reads the first 4 KiB of the file.
PictureFrame ReadImageFrame(const std::string& file);
PictureFrame ImageFrame(std::string_view head, bool svg);
// Whether a PNG has no transparency at all, from its first bytes: no alpha
// channel and no transparent colour before its pixels; false for a head too short
// to tell.
bool IsOpaquePng(std::string_view head);
// Whether a rectangle of w x h at (offsetX, offsetY) lies inside a frame of
// frameW x frameH.
bool FitsInFrame(int w, int h, int offsetX, int offsetY, int frameW, int frameH);
// Reads the length in seconds of a WAV or Ogg Vorbis file; 0 when unreadable.
double ReadAudioLength(const std::string& file);
// The same from a file's whole content. Any header ends the read, whatever sizes
// its chunks claim.
double AudioLength(std::string_view data);

}  // namespace engine
