#include "engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#if defined(__unix__) && !defined(__wasi__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine::files {

namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

}  // namespace

// A FIFO put in a file's place would hold the open (and then every read) until
// someone writes to it, and a device such as /dev/zero never ends; both are no
// file of the game. The open itself does not wait (O_NONBLOCK), and the check is made on
// what was opened, not on the name. (The browser's files live in memory and
// its WASI has no such files; there the C library's open is all there is.)
std::FILE* OpenRegular(const std::string& path) {
#if defined(__unix__) && !defined(__wasi__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) ::close(fd);
  return file;
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

namespace {

// Reads up to `limit` bytes. A folder opens like a file on some systems and then
// fails its first read, which is what tells the two apart where the open cannot.
std::optional<std::string> ReadUpTo(const std::string& path, size_t limit) {
  File file(OpenRegular(path));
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
