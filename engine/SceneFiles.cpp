/*
 * Turns manifest text into lists of files per scene and back. Parse passes each line it accepts to
 * Add or AddLater, so the rules against duplicates hold for parsed and added files alike. Three
 * maps keyed by scene hold the files read, those of the first frame and the later ones; order_
 * keeps the scenes' sequence, which the sorted maps lose. Format walks order_ and writes lines
 * that Parse can read again.
 */
#include "engine/SceneFiles.h"

#include <algorithm>

#include "engine/Files.h"

namespace engine {

SceneFiles SceneFiles::Parse(std::string_view text, const std::string& root) {
  SceneFiles manifest;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The last line may have no newline: end is then the text's size, and end + 1 would remove
    // more than is left.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == 0 || tab == std::string_view::npos) continue;
    std::string_view file = line.substr(tab + 1);
    const size_t flag = file.find('\t');
    // If the rest of the line is b.png, a tab and first, flag is 5 and mark is "first". An unknown
    // mark leaves a plain file.
    const std::string_view mark = flag == std::string_view::npos ? std::string_view() : file.substr(flag + 1);
    file = file.substr(0, flag);
    if (file.empty()) continue;
    const std::string scene(line.substr(0, tab));
    const std::string path = root.empty() ? std::string(file) : files::Join(root, std::string(file));
    if (mark == "later")
      manifest.AddLater(scene, path);
    else
      manifest.Add(scene, path, mark == "first");
  }
  return manifest;
}

std::string SceneFiles::Format() const {
  std::string text =
      "# the files each scene reads, scene<TAB>file: the pictures it shows in the order they\n"
      "# first show, then the other files it asked for; <TAB>first after those of its first frame;\n"
      "# then <TAB>later after those it may show or play later on, not read ahead of it;\n"
      "# the scenes in the order a player meets them\n";
  for (const std::string& scene : order_) {
    const std::vector<std::string>& firsts = FirstDrawn(scene);
    for (const std::string& file : Of(scene)) {
      const bool first = std::find(firsts.begin(), firsts.end(), file) != firsts.end();
      text += scene + "\t" + file + (first ? "\tfirst\n" : "\n");
    }
    for (const std::string& file : Later(scene)) text += scene + "\t" + file + "\tlater\n";
  }
  return text;
}

// Must run before scenes_[scene] or laters_[scene] creates an entry: a scene already in either map
// is not put in order_, and Format would leave it out.
void SceneFiles::Note(const std::string& scene) {
  if (!scenes_.count(scene) && !laters_.count(scene)) order_.push_back(scene);
}

void SceneFiles::Add(const std::string& scene, const std::string& file, bool first) {
  Note(scene);
  // Each list is checked separately, so adding a known file again with first set marks it without
  // moving it in scenes_.
  for (std::vector<std::string>* files : {&scenes_[scene], first ? &firsts_[scene] : nullptr})
    if (files && std::find(files->begin(), files->end(), file) == files->end()) files->push_back(file);
  // A file the scene reads after all is one of its own, no longer a later one.
  if (auto later = laters_.find(scene); later != laters_.end()) std::erase(later->second, file);
}

void SceneFiles::AddLater(const std::string& scene, const std::string& file) {
  Note(scene);
  const std::vector<std::string>& own = Of(scene);
  std::vector<std::string>& later = laters_[scene];
  if (std::find(own.begin(), own.end(), file) == own.end() && std::find(later.begin(), later.end(), file) == later.end())
    later.push_back(file);
}

const std::vector<std::string>& SceneFiles::Find(const Lists& lists, std::string_view scene) {
  // Static, so that the reference returned for an unknown scene outlives the call.
  static const std::vector<std::string> kNone;
  auto it = lists.find(scene);
  return it == lists.end() ? kNone : it->second;
}

const std::vector<std::string>& SceneFiles::Of(std::string_view scene) const { return Find(scenes_, scene); }
const std::vector<std::string>& SceneFiles::Later(std::string_view scene) const { return Find(laters_, scene); }
const std::vector<std::string>& SceneFiles::FirstDrawn(std::string_view scene) const { return Find(firsts_, scene); }

}  // namespace engine
