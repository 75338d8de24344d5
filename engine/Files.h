#pragma once
// Reading files, the one way the engine does it: standard C streams, which every
// runtime of the game has (the desktop, the tests, and WebAssembly, where the
// host hands the program its folders), opened on POSIX systems through the one
// check that the file is a regular one. Paths are plain strings with '/'.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace engine::files {

// A file opened for reading in binary, only when it is a regular file (not a
// folder, a FIFO or a device); nullptr otherwise. The caller closes it.
std::FILE* OpenRegular(const std::string& path);
// The whole content of a file; nothing when it cannot be opened or read, or is
// not a regular file (a folder, a FIFO, a device).
std::optional<std::string> Read(const std::string& path);
// At most `limit` bytes from the start of a file.
std::optional<std::string> ReadHead(const std::string& path, size_t limit);
// Whether a regular file can be read at `path`.
bool IsReadable(const std::string& path);

// `folder`/`name`, with one '/' between them.
std::string Join(const std::string& folder, const std::string& name);
// What follows the last '.' of a path's last name ("svg" for "a/b.svg"), or
// nothing.
std::string Extension(const std::string& path);

}  // namespace engine::files
