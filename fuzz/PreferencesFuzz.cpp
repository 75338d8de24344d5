// The preference file as the desktop game reads it: any stored bytes give a set of
// values (or none), and saving those and reading them back gives the very same
// file again.

#include <cstdint>
#include <string>

#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "fuzz/FuzzFiles.h"
#include "platform/common/AtomicFileStorage.h"

namespace {

// The real storage, keeping a copy of the last text it was given.
class Recording : public engine::PreferenceStorage {
 public:
  explicit Recording(platform::AtomicFileStorage& file) : file_(file) {}
  std::optional<std::string> Read() override { return file_.Read(); }
  bool Write(const std::string& text) override {
    written = text;
    return file_.Write(text);
  }
  std::string written;

 private:
  platform::AtomicFileStorage& file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string stored(reinterpret_cast<const char*>(data), size);
  platform::AtomicFileStorage file(fuzz::ScratchFolder());
  fuzz::WriteScratch(platform::AtomicFileStorage::kFileName, stored);
  engine::Trace trace;
  Recording storage(file);

  engine::Preferences first(storage, trace);
  first.Load();
  FUZZ_REQUIRE(first.Save());
  const std::string saved = storage.written;
  // What was saved is read back whole, check line and all.
  FUZZ_REQUIRE(file.Read() == saved);
  FUZZ_REQUIRE(platform::AtomicFileStorage::Unseal(fuzz::ReadScratch(file.file())) == saved);

  engine::Preferences second(storage, trace);
  second.Load();
  FUZZ_REQUIRE(second.Save());
  FUZZ_REQUIRE(storage.written == saved);
  return 0;
}
