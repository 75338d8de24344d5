#pragma once
// The asset manifest of what each scene reads: learnt at build time by playing
// every scene for a while, written into the asset folder as scenes.txt, one
// "scene<TAB>file" line per file (file names relative to the asset folder): the
// pictures it shows in the order they first show, then the other files it read;
// "scene<TAB>file<TAB>first" for a picture its first frame shows;
// "scene<TAB>file<TAB>later" for a file it may show or play only later on (the
// tutorial's pages as its popup is paged, a branch's picture), which is not one
// of its files: a runtime does not read it ahead of the scene, the web game
// caches it with the scene without the scene waiting for it. The scenes come
// in the order they were added, the order a player meets them when the build
// tours the game that way. A runtime reads a scene's pictures
// from it before the scene is built (behind the fade of the scene before), and
// the web game fetches and caches a scene's files by it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneFiles {
 public:
  static constexpr const char* kFileName = "scenes.txt";

  // Reads a manifest's text, each file joined to `root` unless it is empty (the
  // paths the engine's Resources give); lines that are not "scene<TAB>file" are
  // skipped.
  static SceneFiles Parse(std::string_view text, const std::string& root = {});
  std::string Format() const;

  // Adds a file a scene reads, once; `first` when its first frame draws it.
  void Add(const std::string& scene, const std::string& file, bool first = false);
  // Adds a file a scene may read later on, once, unless it is one of its files.
  void AddLater(const std::string& scene, const std::string& file);
  // The files of a scene, in the order added; empty for a scene unknown.
  const std::vector<std::string>& Of(std::string_view scene) const;
  // The files it may read later on, in the order added, none of them in Of.
  const std::vector<std::string>& Later(std::string_view scene) const;
  // The pictures its first frame draws, those a runtime waits for.
  const std::vector<std::string>& FirstDrawn(std::string_view scene) const;
  // Every scene, in the order first added.
  const std::vector<std::string>& scenes() const { return order_; }
  bool empty() const { return order_.empty(); }

 private:
  using Lists = std::map<std::string, std::vector<std::string>, std::less<>>;
  static const std::vector<std::string>& Find(const Lists& lists, std::string_view scene);
  void Note(const std::string& scene);

  Lists scenes_;
  Lists firsts_;
  Lists laters_;
  std::vector<std::string> order_;
};

}  // namespace engine
