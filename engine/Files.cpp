#include "engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace engine::files {

namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Reads up to `limit` bytes. A folder opens like a file on some systems and then
// fails its first read, which is what tells the two apart here.
std::optional<std::string> ReadUpTo(const std::string& path, size_t limit) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string data;
  char buffer[16384];
  while (data.size() < limit) {
    const size_t want = std::min(sizeof buffer, limit - data.size());
    const size_t got = std::fread(buffer, 1, want, file.get());
    data.append(buffer, got);
    if (got < want) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return data;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) { return ReadUpTo(path, std::string().max_size()); }

std::optional<std::string> ReadHead(const std::string& path, size_t limit) { return ReadUpTo(path, limit); }

bool IsReadable(const std::string& path) { return ReadUpTo(path, 1).has_value(); }

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

std::string Extension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

}  // namespace engine::files
