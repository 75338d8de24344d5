#pragma once
// The preference store as one small text file, replaced whole on every save.
//
// A save writes a temporary file beside the real one, flushes it to the disk and
// renames it over the old file, so a crash or a full disk at any moment leaves
// either the old file or the new one, never a mixture. The file ends with a line
// that gives the length and a checksum of what precedes it. A file that fails the
// check (cut short, or damaged some other way) gives only its whole lines: a line
// cut off at the end is dropped, and the preference parser skips lines it cannot
// read, so those keys read as their defaults.
//
// It lives beside the runtimes rather than in the engine because it needs the
// POSIX calls that make a save safe (exclusive creation, fsync, rename), which the
// desktop, the headless runtime and the WebAssembly build all have; the engine
// itself keeps to standard C file reading.
//
// Only a regular file is read (not a FIFO, a device or a folder), and no more of
// it than kMaxBytes: a file the game wrote is a few hundred bytes, so a longer
// one is damaged and gives only the whole lines of its first kMaxBytes.

#include <optional>
#include <string>

#include "engine/Preferences.h"

namespace platform {

class AtomicFileStorage : public engine::PreferenceStorage {
 public:
  static constexpr const char* kFileName = "prefs.txt";
  static constexpr size_t kMaxBytes = 64 * 1024;

  // Keeps the preferences in `folder`/prefs.txt; the folder is made on the first save.
  explicit AtomicFileStorage(std::string folder);

  std::optional<std::string> Read() override;
  bool Write(const std::string& text) override;

  const std::string& file() const { return file_; }
  // Why the last save failed ("cannot replace /x/prefs.txt: Is a directory").
  const std::string& error() const { return error_; }

  // The text as stored, with its closing check line; and the reverse, which gives
  // nothing when the check fails.
  static std::string Seal(const std::string& text);
  static std::optional<std::string> Unseal(const std::string& stored);
  // What can still be used of a stored text that fails its check.
  static std::string Salvage(const std::string& stored);

 private:
  std::string folder_;
  std::string file_;
  std::string error_;
};

}  // namespace platform
