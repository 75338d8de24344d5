#include "platform/common/AtomicFileStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/Files.h"

namespace platform {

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
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Makes `folder` and the folders above it that are missing. Whatever fails shows
// when the file itself cannot be made in it.
void MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    ::mkdir(folder.substr(0, slash).c_str(), 0777);
    if (slash == std::string::npos) return;
  }
}

// Creates a new temporary file beside `file` under a name nobody else can have
// chosen in advance. It is made exclusively and never through a link: whatever
// another program may have left at that name, the save writes only to a file of
// its own. Gives the descriptor, or -1.
int CreateTemporary(const std::string& file, std::string& name) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x%08x.tmp", entropy(), entropy());
    name = file + suffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether `name` is one of the temporary names CreateTemporary gives `file`.
bool IsTemporaryName(std::string_view name, std::string_view file) {
  constexpr std::string_view kTail = ".tmp";
  constexpr size_t kHexDigits = 16;
  if (name.size() != file.size() + 1 + kHexDigits + kTail.size()) return false;
  if (!name.starts_with(file) || name[file.size()] != '.' || !name.ends_with(kTail)) return false;
  for (char c : name.substr(file.size() + 1, kHexDigits))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A save that was killed between making its temporary file and renaming it left
// that file behind; each such kill would leave one more. After a save has gone
// through, the ones still there are of saves that never will, and go. (Removing a
// name never touches what a link at it points to.)
void RemoveLeftTemporaries(const std::string& folder, std::string_view file) {
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries))
    if (IsTemporaryName(entry->d_name, file)) ::unlinkat(::dirfd(entries), entry->d_name, 0);
  ::closedir(entries);
}

}  // namespace

AtomicFileStorage::AtomicFileStorage(std::string folder)
    : folder_(std::move(folder)), file_(engine::files::Join(folder_, kFileName)) {}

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
  std::optional<std::string> stored = engine::files::ReadHead(file_, kMaxBytes + 1);
  if (!stored) return std::nullopt;
  if (stored->size() > kMaxBytes) {
    stored->resize(kMaxBytes);
    return Salvage(*stored);
  }
  if (auto body = Unseal(*stored)) return body;
  return Salvage(*stored);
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
  error_.clear();
  // The first step that fails says why (errno as that step left it).
  const auto fail = [this](const char* what, const std::string& path) {
    error_ = std::string(what) + " " + path + ": " + std::strerror(errno);
    return false;
  };
  MakeFolders(folder_);
  std::string temporary;
  const int fd = CreateTemporary(file_, temporary);
  if (fd < 0) return fail("cannot create a file in", folder_);
  bool ok = WriteAll(fd, Seal(text)) || fail("cannot write", temporary);
  if (ok && ::fsync(fd) != 0) ok = fail("cannot flush", temporary);
  if (::close(fd) != 0 && ok) ok = fail("cannot close", temporary);
  if (ok && ::rename(temporary.c_str(), file_.c_str()) != 0) ok = fail("cannot replace", file_);
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  RemoveLeftTemporaries(folder_, kFileName);
  SyncFolder(folder_);
  return true;
}

}  // namespace platform
