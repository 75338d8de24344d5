#pragma once
// Scratch folders and files for tests, with the POSIX calls that the native and
// the WebAssembly builds of the tests both have (the latter has no
// std::filesystem): a fresh folder per fixture under TMPDIR, removed with all it
// holds.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace test_files {

inline bool Exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

inline bool IsFolder(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes the folder and the missing folders above it.
inline void MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    ::mkdir(folder.substr(0, slash).c_str(), 0777);
    if (slash == std::string::npos) return;
  }
}

inline void RemoveAll(const std::string& path) {
  if (IsFolder(path)) {
    if (DIR* folder = ::opendir(path.c_str())) {
      while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") RemoveAll(path + "/" + name);
      }
      ::closedir(folder);
    }
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}

inline bool Write(const std::string& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && ok;
}

inline std::string TempRoot() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// A folder of its own for one test, gone when the test ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    std::random_device entropy;
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "-%08x", entropy());
    path_ = TempRoot() + "/" + name + suffix;
    RemoveAll(path_);
    MakeFolders(path_);
  }
  ~ScratchFolder() { RemoveAll(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace test_files
