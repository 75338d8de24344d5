#include "platform/sdl/AtomicFileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCheckTag = "# checked ";

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 1469598103934665603ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string CheckLine(std::string_view body) {
  char line[64];
  std::snprintf(line, sizeof line, "%zu %016llx\n", body.size(), static_cast<unsigned long long>(Fnv1a(body)));
  return std::string(kCheckTag) + line;
}

// Writes all of `data`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be opened is no failure of
// the save, whose data is already on the disk.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFileStorage::AtomicFileStorage(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::string AtomicFileStorage::Seal(const std::string& text) { return text + CheckLine(text); }

std::optional<std::string> AtomicFileStorage::Unseal(const std::string& stored) {
  if (stored.empty() || stored.back() != '\n') return std::nullopt;
  const size_t lineStart = stored.rfind('\n', stored.size() - 2);
  const size_t at = lineStart == std::string::npos ? 0 : lineStart + 1;
  const std::string body = stored.substr(0, at);
  if (stored.compare(at, std::string::npos, CheckLine(body)) != 0) return std::nullopt;
  return body;
}

std::optional<std::string> AtomicFileStorage::Read() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  const std::string stored = text.str();
  if (auto body = Unseal(stored)) return body;
  return Salvage(stored);
}

std::string AtomicFileStorage::Salvage(const std::string& stored) {
  // Whole lines survive; a line cut short at the end (or the check line itself)
  // is left out, so its key reads as its default.
  const size_t lastFeed = stored.rfind('\n');
  std::string lines = lastFeed == std::string::npos ? std::string() : stored.substr(0, lastFeed + 1);
  if (const size_t check = lines.rfind(kCheckTag); check != std::string::npos && (check == 0 || lines[check - 1] == '\n'))
    lines.erase(check, lines.find('\n', check) - check + 1);
  return lines;
}

bool AtomicFileStorage::Write(const std::string& text) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // One temporary name: the game is the only writer of its preferences.
  const fs::path temporary = folder_ / (std::string(kFileName) + ".tmp");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, Seal(text));
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temporary.c_str(), file_.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder_);
  return true;
}

}  // namespace platform
