#include "engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/Files.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

std::string ReadFile(const std::string& file) { return files::Read(file).value_or(std::string()); }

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
int SvgAttribute(std::string_view head, const std::string& attribute) {
  auto svg = head.find("<svg");
  if (svg == std::string_view::npos) return 0;
  auto at = head.find(" " + attribute + "=\"", svg);
  if (at == std::string_view::npos) return 0;
  return std::atoi(std::string(head.substr(at + attribute.size() + 3, 16)).c_str());
}

constexpr size_t kSvgHead = 4096;
constexpr size_t kPngHead = 24;
// Where a trimmed PNG's frame chunks are looked for: they come before the pixels,
// after the header and whatever colour chunks a writer puts first.
constexpr size_t kPngFrameHead = 4096;
// The largest side a picture's frame may claim; more is a damaged file.
constexpr int kMaxFrameSide = 1 << 15;

// The CRC of a PNG chunk (over its type and data), bit by bit: it checks a few
// small chunks of a header.
uint32_t ChunkCrc(const unsigned char* bytes, size_t size) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xffffffffu;
}

// Whether a frame a file names holds its picture and is one a picture can have.
bool NamedFrame(int w, int h, int offsetX, int offsetY, int frameW, int frameH) {
  return frameW <= kMaxFrameSide && frameH <= kMaxFrameSide && FitsInFrame(w, h, offsetX, offsetY, frameW, frameH);
}

// Walks a PNG's chunks from its head up to its pixels: `visit(type, at, length)`
// for each chunk whose length and type lie in the head (its data may not), `at`
// where the chunk starts, until `visit` returns false.
template <typename Visit>
void WalkHeadChunks(std::string_view head, Visit visit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  for (size_t at = 8; at + 8 <= head.size();) {
    const uint32_t length = BigEndian32(bytes + at);
    const std::string_view type = head.substr(at + 4, 4);
    if (type == "IDAT" || type == "IEND" || !visit(type, at, length)) return;
    at += 12 + size_t(length);
  }
}

// The frame a PNG's oFFs and vpAg chunks name; untouched when they are not both
// there, whole and in pixels.
void ReadFrameChunks(std::string_view head, PictureFrame& frame) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  bool offset = false, page = false;
  int offsetX = 0, offsetY = 0, frameW = 0, frameH = 0;
  // Each chunk: its data's length, its type, the data, the CRC of type and data.
  WalkHeadChunks(head, [&](std::string_view type, size_t at, uint32_t length) {
    if (at + 12 + size_t(length) > head.size()) return false;  // runs past what was read
    const unsigned char* data = bytes + at + 8;
    const bool sound = length == 9 && data[8] == 0 && ChunkCrc(bytes + at + 4, 4 + length) == BigEndian32(data + length);
    if (sound && type == "oFFs") {
      offset = true;
      offsetX = static_cast<int>(static_cast<int32_t>(BigEndian32(data)));
      offsetY = static_cast<int>(static_cast<int32_t>(BigEndian32(data + 4)));
    } else if (sound && type == "vpAg" && BigEndian32(data) <= uint32_t(kMaxFrameSide) &&
               BigEndian32(data + 4) <= uint32_t(kMaxFrameSide)) {  // so that they fit an int
      page = true;
      frameW = static_cast<int>(BigEndian32(data));
      frameH = static_cast<int>(BigEndian32(data + 4));
    }
    return true;
  });
  if (offset && page && NamedFrame(frame.w, frame.h, offsetX, offsetY, frameW, frameH)) {
    frame.offsetX = offsetX;
    frame.offsetY = offsetY;
    frame.frameW = frameW;
    frame.frameH = frameH;
  }
}

}  // namespace

bool FitsInFrame(int w, int h, int offsetX, int offsetY, int frameW, int frameH) {
  return w > 0 && h > 0 && offsetX >= 0 && offsetY >= 0 && int64_t(offsetX) + w <= frameW && int64_t(offsetY) + h <= frameH;
}

PictureFrame ImageFrame(std::string_view head, bool svg) {
  const auto [w, h] = ImageSize(head, svg);
  PictureFrame frame{.w = w, .h = h, .frameW = w, .frameH = h};
  if (!svg && w > 0 && h > 0) ReadFrameChunks(head.substr(0, kPngFrameHead), frame);
  return frame;
}

PictureFrame ReadImageFrame(const std::string& file) {
  const bool svg = files::Extension(file) == "svg";
  const std::optional<std::string> head = files::ReadHead(file, svg ? kSvgHead : kPngFrameHead);
  return head ? ImageFrame(*head, svg) : PictureFrame{};
}

std::pair<int, int> ImageSize(std::string_view head, bool svg) {
  if (svg) return {SvgAttribute(head.substr(0, kSvgHead), "width"), SvgAttribute(head.substr(0, kSvgHead), "height")};
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  if (head.size() < kPngHead || std::memcmp(bytes, kPng, 8) != 0) return {0, 0};
  return {static_cast<int>(BigEndian32(bytes + 16)), static_cast<int>(BigEndian32(bytes + 20))};
}

bool IsOpaquePng(std::string_view head) {
  if (head.size() < 33 || (static_cast<unsigned char>(head[25]) & 4) != 0) return false;  // colour type with alpha
  bool transparentColour = false;
  WalkHeadChunks(head, [&](std::string_view type, size_t, uint32_t) {
    transparentColour = type == "tRNS";
    return !transparentColour;
  });
  return !transparentColour;
}

bool IsPictureFile(std::string_view file) {
  const std::string extension = files::Extension(std::string(file));
  return extension == "png" || extension == "svg";
}

std::pair<int, int> ReadImageSize(const std::string& file) {
  const bool svg = files::Extension(file) == "svg";
  const std::optional<std::string> head = files::ReadHead(file, svg ? kSvgHead : kPngHead);
  return head ? ImageSize(*head, svg) : std::pair<int, int>{0, 0};
}

double AudioLength(std::string_view data) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (data.size() >= 44 && data.substr(0, 4) == "RIFF" && data.substr(8, 4) == "WAVE") {
    uint32_t byteRate = 0, dataSize = 0;
    // Offsets in 64 bits: a chunk may claim up to 4 GiB, and every step moves on
    // by at least its 8-byte header, so the walk always ends.
    for (uint64_t next = 12; next + 8 <= data.size();) {
      const auto at = static_cast<size_t>(next);  // inside the data, so it fits
      const uint32_t chunk = LittleEndian32(bytes + at + 4);
      const std::string_view id = data.substr(at, 4);
      if (id == "fmt " && at + 20 <= data.size()) byteRate = LittleEndian32(bytes + at + 16);
      // A size the file cannot hold (a writer that never came back to fill it
      // in, a file cut short) counts only the bytes that are there.
      if (id == "data") dataSize = static_cast<uint32_t>(std::min<uint64_t>(chunk, data.size() - at - 8));
      next += 8 + uint64_t(chunk) + (chunk & 1);
    }
    return byteRate ? double(dataSize) / byteRate : 0;
  }
  if (data.size() >= 58 && data.substr(0, 4) == "OggS" && data.substr(29, 6) == "vorbis") {
    const uint32_t rate = LittleEndian32(bytes + 40);
    // The granule position of the last page is the total number of samples.
    const auto last = data.rfind("OggS");
    if (rate == 0 || last == std::string_view::npos || last + 14 > data.size()) return 0;
    return double(LittleEndian64(bytes + last + 6)) / rate;
  }
  return 0;
}

double ReadAudioLength(const std::string& file) { return AudioLength(ReadFile(file)); }

std::string Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) const {
  // Resource paths are names inside the asset folder, never a way out of it.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
  for (const char* ext : extensions) {
    std::string candidate = files::Join(root_, path + ext);
    if (files::IsReadable(candidate)) return candidate;
  }
  return {};
}

void Resources::BeginScene() {
  ++scenesBegun_;
  sceneFiles_.clear();
  noted_.clear();
}

void Resources::NoteFile(const std::string& file) {
  if (file.empty() || !noted_.insert(file).second) return;
  sceneFiles_.push_back(file);
}

SpriteRef Resources::LoadSprite(const std::string& path) {
  SpriteRef sprite = FindSprite(path);
  NoteFile(sprite->file);
  return sprite;
}

SpriteRef Resources::FindSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  if (std::string file = Resolve(path, {".png", ".svg"}); !file.empty()) {
    const PictureFrame frame = ReadImageFrame(file);
    if (frame.w > 0 && frame.h > 0) {
      sprite->file = file;
      sprite->w = frame.w;
      sprite->h = frame.h;
      sprite->offsetX = frame.offsetX;
      sprite->offsetY = frame.offsetY;
      sprite->frameW = frame.frameW;
      sprite->frameH = frame.frameH;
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
  auto it = sheets_.find(path);
  if (it == sheets_.end()) it = sheets_.emplace(path, ReadSheet(path)).first;
  NoteFile(it->second.picture);
  NoteFile(it->second.layout);
  return it->second.sprites;
}

Resources::SheetAsset Resources::ReadSheet(const std::string& path) const {
  SheetAsset sheet{Resolve(path, {".png"}), Resolve(path, {".sheet"}), {}};
  if (sheet.picture.empty() || sheet.layout.empty()) return {};
  // A rectangle is checked against the sheet as it is read: one that does not
  // lie inside it (a damaged line, sizes no int can add up) is a missing picture,
  // keeping its place so the sprites after it keep their indices.
  const auto [sheetW, sheetH] = ReadImageSize(sheet.picture);
  std::istringstream lines(ReadFile(sheet.layout));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    auto sprite = std::make_shared<Sprite>();
    std::string name;
    if (!(fields >> sprite->x >> sprite->y >> sprite->w >> sprite->h)) continue;
    fields >> name;
    // A trimmed sprite's line goes on with its frame: offset, then size.
    int offsetX = 0, offsetY = 0, frameW = 0, frameH = 0;
    if (fields >> offsetX >> offsetY >> frameW >> frameH &&
        NamedFrame(sprite->w, sprite->h, offsetX, offsetY, frameW, frameH)) {
      sprite->offsetX = offsetX;
      sprite->offsetY = offsetY;
      sprite->frameW = frameW;
      sprite->frameH = frameH;
    } else {
      sprite->frameW = sprite->w;
      sprite->frameH = sprite->h;
    }
    sprite->path = path + "/" + (name.empty() ? std::to_string(sheet.sprites.size()) : name);
    if (FitsInFrame(sprite->w, sprite->h, sprite->x, sprite->y, sheetW, sheetH)) sprite->file = sheet.picture;
    sheet.sprites.push_back(sprite);
  }
  return sheet;
}

ClipRef Resources::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) {
    NoteFile(it->second->file);
    return it->second;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  if (std::string file = Resolve(path, {".ogg", ".wav"}); !file.empty()) {
    clip->file = file;
    clip->length = ReadAudioLength(file);
  }
  NoteFile(clip->file);
  return clips_[path] = clip;
}

const std::string& Resources::LoadText(const std::string& path) {
  auto it = texts_.find(path);
  if (it == texts_.end()) {
    TextAsset asset{Resolve(path, {".txt"}), {}};
    if (!asset.file.empty()) asset.text = ReadFile(asset.file);
    it = texts_.emplace(path, std::move(asset)).first;
  }
  NoteFile(it->second.file);
  return it->second.text;
}

void Resources::RegisterTemplate(const std::string& path, Template build) { templates_[path] = std::move(build); }

GameObject* Resources::Instantiate(const std::string& path, GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  return &it->second(parent);
}

}  // namespace engine
