// The preference file on disk: round trips through the engine's store, damaged
// files reading as defaults for what is lost, and a failed save that leaves the
// previous file whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "platform/common/AtomicFileStorage.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFileStorage;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A full disk for the life of the object: no file of this process may grow past a
// few bytes, and writing past that fails instead of raising a signal.
class FullDisk {
 public:
  FullDisk() {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit tiny = previous_;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

class AtomicFileStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("brawnelle-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Saves the three kinds of value the game keeps, through the engine's store.
  void SaveSample() {
    AtomicFileStorage storage(folder_ / "nested");
    engine::Preferences prefs(storage, trace_);
    prefs.SetInt("MaxChapter", 12);
    prefs.SetFloat("SoundVolume", 0.3f);
    prefs.SetBool("Vibration", false);
    ASSERT_TRUE(prefs.Save());
  }
  fs::path File() const { return folder_ / "nested" / AtomicFileStorage::kFileName; }

  fs::path folder_;
  engine::Trace trace_;
};

TEST_F(AtomicFileStorageTest, SavedValuesReadBackInANewRun) {
  SaveSample();
  AtomicFileStorage storage(folder_ / "nested");
  engine::Preferences prefs(storage, trace_);
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 12);
  EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume", 1), 0.3f);
  EXPECT_FALSE(prefs.GetBool("Vibration", true));
  EXPECT_EQ(prefs.GetInt("Mode", 1), 1) << "a key never written reads as its default";
  EXPECT_EQ(Names(folder_ / "nested"), std::vector<std::string>{AtomicFileStorage::kFileName})
      << "no temporary file is left behind";
}

TEST_F(AtomicFileStorageTest, NoFileReadsAsNothing) {
  AtomicFileStorage storage(folder_);
  EXPECT_FALSE(storage.Read().has_value());
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
  int maxChapter;  // what survives
  float soundVolume;
  bool vibration;
};

class DamagedFileTest : public AtomicFileStorageTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, ReadsDefaultsForWhatIsLost) {
  SaveSample();
  // Lines are stored sorted by key: MaxChapter, SoundVolume, Vibration, then the check.
  WriteAll(File(), GetParam().apply(ReadAll(File())));
  AtomicFileStorage storage(folder_ / "nested");
  engine::Preferences prefs(storage, trace_);
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), GetParam().maxChapter);
  EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume", 1), GetParam().soundVolume);
  EXPECT_EQ(prefs.GetBool("Vibration", true), GetParam().vibration);
}

std::string CutInsideSecondLine(const std::string& s) { return s.substr(0, s.find('\n') + 1 + 15); }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damage{"empty", [](const std::string&) { return std::string(); }, 0, 1, true},
        Damage{"truncated_inside_a_value",
               [](const std::string& s) { return s.substr(0, s.find("12") + 1); }, 0, 1, true},
        Damage{"truncated_inside_a_later_line", CutInsideSecondLine, 12, 1, true},
        Damage{"check_line_lost", [](const std::string& s) { return s.substr(0, s.rfind("# checked")); }, 12, 0.3f, false},
        Damage{"garbage_line_in_between",
               [](const std::string& s) { return std::string(s).insert(s.find('\n') + 1, "\x01\xff garbage\tint\tzz\n"); },
               12, 0.3f, false},
        Damage{"binary_noise", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0", 11); }, 0, 1, true},
        Damage{"value_of_wrong_type",
               [](const std::string& s) {
                 std::string edited = s;
                 edited.replace(edited.find("int\t12"), 6, "int\tnope");
                 return edited;
               },
               0, 0.3f, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AtomicFileStorageTest, FailedSaveLeavesThePreviousFileWhole) {
  SaveSample();
  const std::string before = ReadAll(File());
  AtomicFileStorage storage(folder_ / "nested");
  engine::Preferences prefs(storage, trace_);
  prefs.Load();
  prefs.SetInt("MaxChapter", 19);
  {
    // The temporary file cannot be written whole, so the save fails before it
    // touches the real file, and takes its temporary file with it.
    FullDisk full;
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadAll(File()), before);
  EXPECT_EQ(Names(folder_ / "nested"), std::vector<std::string>{AtomicFileStorage::kFileName});
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 12);
}

// Someone who can write into the preference folder plants links where a save
// might put its temporary file: the save writes only to a file it made itself,
// and what the links point at stays as it was.
TEST_F(AtomicFileStorageTest, ASaveNeverWritesThroughAPlantedLink) {
  fs::create_directories(folder_ / "nested");
  const fs::path victim = folder_ / "outside.txt";
  WriteAll(victim, "not the game's");
  for (const char* name : {"prefs.txt.tmp", "prefs.txt.partial", "prefs.txt~"})
    fs::create_symlink(victim, folder_ / "nested" / name);
  SaveSample();
  EXPECT_EQ(ReadAll(victim), "not the game's");
  EXPECT_FALSE(fs::is_symlink(File())) << "the saved file is a file of its own";
  AtomicFileStorage storage(folder_ / "nested");
  engine::Preferences prefs(storage, trace_);
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 12);
}

TEST_F(AtomicFileStorageTest, SaveIntoAnImpossibleFolderFails) {
  WriteAll(folder_.string() + "-file", "a file, not a folder");
  AtomicFileStorage storage(folder_.string() + "-file");
  EXPECT_FALSE(storage.Write("MaxChapter\tint\t1\n"));
  fs::remove(folder_.string() + "-file");
}

TEST(AtomicFileStorageSeal, UnsealRefusesAnyChangedByte) {
  const std::string sealed = AtomicFileStorage::Seal("Mode\tint\t2\n");
  ASSERT_EQ(AtomicFileStorage::Unseal(sealed), "Mode\tint\t2\n");
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] = static_cast<char>(changed[i] ^ 0x04);
    EXPECT_FALSE(AtomicFileStorage::Unseal(changed).has_value()) << "byte " << i;
  }
}

}  // namespace

// What stands in the file's place may be no file at all: a link to a device
// that never ends, a FIFO nobody writes to, a folder. Each reads as no file at
// once (no hang, no endless read), and the next save puts a real file there.
TEST_F(AtomicFileStorageTest, OnlyARegularFileIsRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"folder", [](const fs::path& file) { fs::create_directory(file); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make(folder_ / AtomicFileStorage::kFileName);
    AtomicFileStorage storage(folder_);
    EXPECT_FALSE(storage.Read().has_value()) << c.name;
    if (std::string_view(c.name) != "folder") {
      EXPECT_TRUE(storage.Write("Mode\tint\t2\n")) << c.name;
      EXPECT_EQ(storage.Read(), "Mode\tint\t2\n") << c.name;
    }
  }
}

// A file longer than any the game writes is damaged: only the whole lines of its
// first kMaxBytes are read, and the game's save writes a small file again.
TEST_F(AtomicFileStorageTest, AFileLongerThanTheBoundGivesTheLinesOfItsStart) {
  fs::create_directories(folder_);
  std::string text = "MaxChapter\tint\t9\n";
  for (int i = 0; text.size() < 4 * AtomicFileStorage::kMaxBytes; ++i) text += "Junk" + std::to_string(i) + "\tint\t1\n";
  text += "Mode\tint\t2\n";
  WriteAll(folder_ / AtomicFileStorage::kFileName, AtomicFileStorage::Seal(text));
  AtomicFileStorage storage(folder_);
  const std::optional<std::string> read = storage.Read();
  ASSERT_TRUE(read.has_value());
  EXPECT_LE(read->size(), AtomicFileStorage::kMaxBytes);
  EXPECT_TRUE(read->starts_with("MaxChapter\tint\t9\nJunk0\tint\t1\n"));
  EXPECT_EQ(read->back(), '\n') << "a line cut at the bound is left out";

  engine::Preferences prefs(storage, trace_);
  prefs.Declare("MaxChapter");
  prefs.Declare("Mode");
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 9);
  EXPECT_EQ(prefs.GetInt("Mode", 1), 1) << "past the bound: its default";
  prefs.SetInt("Mode", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_LT(fs::file_size(folder_ / AtomicFileStorage::kFileName), 100u) << "the junk is not carried on";
}

TEST_F(AtomicFileStorageTest, AFailedSaveSaysWhy) {
  fs::create_directories(folder_ / AtomicFileStorage::kFileName);
  AtomicFileStorage storage(folder_);
  EXPECT_FALSE(storage.Write("Mode\tint\t2\n"));
  EXPECT_NE(storage.error().find("cannot replace"), std::string::npos) << storage.error();
  EXPECT_NE(storage.error().find("prefs.txt"), std::string::npos) << storage.error();
  {
    FullDisk full;
    fs::remove_all(folder_ / AtomicFileStorage::kFileName);
    EXPECT_FALSE(storage.Write(std::string(100, 'x')));
  }
  EXPECT_NE(storage.error().find("cannot write"), std::string::npos) << storage.error();
  EXPECT_TRUE(storage.Write("Mode\tint\t2\n"));
  EXPECT_EQ(storage.error(), "");
}
