#include "engine/Resources.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/GameObject.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint32_t LittleEndian32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t LittleEndian64(const unsigned char* p) {
  return uint64_t(LittleEndian32(p)) | uint64_t(LittleEndian32(p + 4)) << 32;
}

// Reads the number that follows `attribute="` in the SVG root element.
int SvgAttribute(const std::string& head, const std::string& attribute) {
  auto svg = head.find("<svg");
  if (svg == std::string::npos) return 0;
  auto at = head.find(" " + attribute + "=\"", svg);
  if (at == std::string::npos) return 0;
  return std::atoi(head.c_str() + at + attribute.size() + 3);
}

}  // namespace

std::pair<int, int> ReadImageSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {0, 0};
  if (file.extension() == ".svg") {
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return {SvgAttribute(head, "width"), SvgAttribute(head, "height")};
  }
  std::array<unsigned char, 24> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (in.gcount() != 24 || std::memcmp(header.data(), kPng, 8) != 0) return {0, 0};
  return {static_cast<int>(BigEndian32(&header[16])), static_cast<int>(BigEndian32(&header[20]))};
}

double ReadAudioLength(const fs::path& file) {
  const std::string data = ReadFile(file);
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (data.size() >= 44 && data.compare(0, 4, "RIFF") == 0 && data.compare(8, 4, "WAVE") == 0) {
    uint32_t byteRate = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
      const uint32_t chunk = LittleEndian32(bytes + at + 4);
      if (data.compare(at, 4, "fmt ") == 0 && at + 20 <= data.size()) byteRate = LittleEndian32(bytes + at + 16);
      if (data.compare(at, 4, "data") == 0) dataSize = chunk;
      at += 8 + chunk + (chunk & 1);
    }
    return byteRate ? double(dataSize) / byteRate : 0;
  }
  if (data.size() >= 58 && data.compare(0, 4, "OggS") == 0 && data.compare(29, 6, "vorbis") == 0) {
    const uint32_t rate = LittleEndian32(bytes + 40);
    // The granule position of the last page is the total number of samples.
    const auto last = data.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > data.size()) return 0;
    return double(LittleEndian64(bytes + last + 6)) / rate;
  }
  return 0;
}

fs::path Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) const {
  // Resource paths are names inside the asset folder, never a way out of it.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
  for (const char* ext : extensions) {
    fs::path candidate = root_ / (path + ext);
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

SpriteRef Resources::LoadSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  if (fs::path file = Resolve(path, {".png", ".svg"}); !file.empty()) {
    auto [w, h] = ReadImageSize(file);
    if (w > 0 && h > 0) {
      sprite->file = file.string();
      sprite->w = w;
      sprite->h = h;
    }
  }
  return sprites_[path] = sprite;
}

SpriteRef Resources::SheetSprite(const std::string& sheet, size_t index) {
  const std::vector<SpriteRef>& sprites = LoadSheet(sheet);
  if (index < sprites.size()) return sprites[index];
  SpriteRef& missing = missingEntries_[sheet];
  if (!missing) missing = std::make_shared<const Sprite>(Sprite{.path = sheet});
  return missing;
}

const std::vector<SpriteRef>& Resources::LoadSheet(const std::string& path) {
  if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
  std::vector<SpriteRef>& sheet = sheets_[path];
  const fs::path picture = Resolve(path, {".png"});
  const fs::path layout = Resolve(path, {".sheet"});
  if (picture.empty() || layout.empty()) return sheet;
  std::istringstream lines(ReadFile(layout));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    auto sprite = std::make_shared<Sprite>();
    std::string name;
    if (!(fields >> sprite->x >> sprite->y >> sprite->w >> sprite->h)) continue;
    fields >> name;
    sprite->path = path + "/" + (name.empty() ? std::to_string(sheet.size()) : name);
    sprite->file = picture.string();
    sheet.push_back(sprite);
  }
  return sheet;
}

ClipRef Resources::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  if (fs::path file = Resolve(path, {".ogg", ".wav"}); !file.empty()) {
    clip->file = file.string();
    clip->length = ReadAudioLength(file);
  }
  return clips_[path] = clip;
}

const std::string& Resources::LoadText(const std::string& path) {
  if (auto it = texts_.find(path); it != texts_.end()) return it->second;
  std::string text;
  if (fs::path file = Resolve(path, {".txt"}); !file.empty()) text = ReadFile(file);
  return texts_[path] = std::move(text);
}

void Resources::RegisterTemplate(const std::string& path, Template build) { templates_[path] = std::move(build); }

GameObject* Resources::Instantiate(const std::string& path, GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  return &it->second(parent);
}

}  // namespace engine
