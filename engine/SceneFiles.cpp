#include "engine/SceneFiles.h"

#include <algorithm>

namespace engine {

SceneFiles SceneFiles::Parse(std::string_view text) {
  SceneFiles manifest;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == 0 || tab == std::string_view::npos || tab + 1 == line.size())
      continue;
    manifest.Add(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
  }
  return manifest;
}

std::string SceneFiles::Format() const {
  std::string text = "# the files each scene reads, in the order it first asks for them: scene<TAB>file\n";
  for (const auto& [scene, files] : scenes_)
    for (const std::string& file : files) text += scene + "\t" + file + "\n";
  return text;
}

void SceneFiles::Add(const std::string& scene, const std::string& file) {
  std::vector<std::string>& files = scenes_[scene];
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
}

const std::vector<std::string>& SceneFiles::Of(std::string_view scene) const {
  static const std::vector<std::string> kNone;
  auto it = scenes_.find(scene);
  return it == scenes_.end() ? kNone : it->second;
}

}  // namespace engine
