#include "engine/SceneFiles.h"

#include <algorithm>

#include "engine/Files.h"

namespace engine {

SceneFiles SceneFiles::Parse(std::string_view text, const std::string& root) {
  SceneFiles manifest;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == 0 || tab == std::string_view::npos) continue;
    std::string_view file = line.substr(tab + 1);
    const size_t flag = file.find('\t');
    const bool first = flag != std::string_view::npos && file.substr(flag + 1) == "first";
    file = file.substr(0, flag);
    if (file.empty()) continue;
    manifest.Add(std::string(line.substr(0, tab)), root.empty() ? std::string(file) : files::Join(root, std::string(file)),
                 first);
  }
  return manifest;
}

std::string SceneFiles::Format() const {
  std::string text =
      "# the files each scene reads, scene<TAB>file: the pictures it shows in the order they\n"
      "# first show, then the other files it asked for; <TAB>first after those of its first frame;\n"
      "# the scenes in the order a player meets them\n";
  for (const std::string& scene : order_) {
    const std::vector<std::string>& firsts = FirstDrawn(scene);
    for (const std::string& file : Of(scene)) {
      const bool first = std::find(firsts.begin(), firsts.end(), file) != firsts.end();
      text += scene + "\t" + file + (first ? "\tfirst\n" : "\n");
    }
  }
  return text;
}

void SceneFiles::Add(const std::string& scene, const std::string& file, bool first) {
  if (!scenes_.count(scene)) order_.push_back(scene);
  for (std::vector<std::string>* files : {&scenes_[scene], first ? &firsts_[scene] : nullptr})
    if (files && std::find(files->begin(), files->end(), file) == files->end()) files->push_back(file);
}

const std::vector<std::string>& SceneFiles::Find(const Lists& lists, std::string_view scene) {
  static const std::vector<std::string> kNone;
  auto it = lists.find(scene);
  return it == lists.end() ? kNone : it->second;
}

const std::vector<std::string>& SceneFiles::Of(std::string_view scene) const { return Find(scenes_, scene); }
const std::vector<std::string>& SceneFiles::FirstDrawn(std::string_view scene) const { return Find(firsts_, scene); }

}  // namespace engine
