// Saves where the disk or a second writer gets in the way, with the whole game on
// the headless runtime and its preferences in a real folder: a full disk and a
// read-only folder keep the old file, say the save failed and show the player a
// note once; two runs on one folder keep each other's progress.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Text.h"
#include "platform/common/AtomicFileStorage.h"
#include "support/Files.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A small tmpfs over `folder` for the life of the object, where the machine lets
// us mount one (root, or a user namespace); `mounted` says whether it did.
class Tmpfs {
 public:
  Tmpfs(const std::string& folder, const char* options) : folder_(folder) {
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0;
  }
  ~Tmpfs() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  bool Remount(unsigned long flags, const char* options) {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | flags, options) == 0;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Fills the file system of `folder` to the last byte.
void Fill(const std::string& folder) {
  std::FILE* filler = std::fopen((folder + "/filler").c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  const std::string block(4096, 'x');
  std::setvbuf(filler, nullptr, _IONBF, 0);
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {}
  for (char c = 'x'; std::fwrite(&c, 1, 1, filler) == 1;) {}
  std::fclose(filler);
}

// Where no mount is allowed: no file of this process may grow past a few bytes,
// so every write of a save fails as on a full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit tiny = previous_;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

constexpr const char* kStored = "MaxChapter\tint\t5\nMode\tint\t1\n";

// A run whose preferences live in `folder`, at the Part 1 chapter list.
struct ListRun : GameRun {
  explicit ListRun(const std::string& folder) : GameRun({.prefsDir = folder}) {
    ToMenu();
    EXPECT_TRUE(Tap("OnClickPart1"));
    Frame();
  }
  std::string Note() {
    engine::GameObject* note = Find(game::SaveNote::kObjectName + std::string("/Text"));
    if (!note || !note->activeInHierarchy()) return {};
    return note->GetComponent<engine::Text>()->text;
  }
};

// Choosing Hard where nothing can be saved: the file keeps Mode 1, the log says
// the save failed, the player is told once, and the game plays on.
void ExpectRefusedSavesAreReported(const std::string& folder, const std::string& storedBefore) {
  ListRun run(folder);
  run.Tap("GO_ListPart1/OnClickHard");
  run.Frame();
  EXPECT_EQ(run.state().GetMode(), 2) << "the game plays on with the choice";
  EXPECT_EQ(ReadFile(folder + "/prefs.txt"), storedBefore);
  EXPECT_EQ(run.Count("save", "\"failed\":true"), 1u);
  EXPECT_EQ(run.Count("save"), 1u) << "no save is logged as a success";
  EXPECT_EQ(run.Note(), "Progress could not be saved");
  run.Wait(game::SaveNote::kSeconds + 0.1f);
  EXPECT_EQ(run.Note(), "") << "the note goes after a few seconds";
  run.Tap("GO_ListPart1/OnClickEasy");
  run.Frame();
  EXPECT_EQ(run.Count("save", "\"failed\":true"), 2u);
  EXPECT_EQ(run.Note(), "") << "only the first failure of a session shows the note";
}

TEST(Saves, AFullDiskKeepsTheOldFileAndSaysSo) {
  test_files::ScratchFolder scratch("brawnelle-full");
  Tmpfs disk(scratch.path(), "size=64k");
  ASSERT_TRUE(platform::AtomicFileStorage(scratch.path()).Write(kStored));
  const std::string stored = ReadFile(scratch / "prefs.txt");
  if (disk.mounted()) {
    Fill(scratch.path());
    ExpectRefusedSavesAreReported(scratch.path(), stored);
  } else {
    FileSizeLimit full;
    ExpectRefusedSavesAreReported(scratch.path(), stored);
  }
}

TEST(Saves, AReadOnlyFolderKeepsTheOldFileAndSaysSo) {
  test_files::ScratchFolder scratch("brawnelle-readonly");
  Tmpfs disk(scratch.path(), "size=64k");
  ASSERT_TRUE(platform::AtomicFileStorage(scratch.path()).Write(kStored));
  const std::string stored = ReadFile(scratch / "prefs.txt");
  if (!(disk.mounted() && disk.Remount(MS_RDONLY, "size=64k"))) {
    ::chmod(scratch.path().c_str(), 0555);
    // Root writes through the modes: then there is no read-only folder to test.
    if (std::FILE* probe = std::fopen((scratch / "probe").c_str(), "wb")) {
      std::fclose(probe);
      ::chmod(scratch.path().c_str(), 0755);
      GTEST_SKIP() << "neither a read-only mount nor a folder mode that refuses this user";
    }
  }
  ExpectRefusedSavesAreReported(scratch.path(), stored);
  ::chmod(scratch.path().c_str(), 0755);
}

// The preference file replaced by a folder: every save fails and is logged so,
// and the note speaks the player's language.
TEST(Saves, AFolderInTheFilesPlaceFailsEverySave) {
  const std::pair<const char*, const char*> notes[] = {
      {"English", "Progress could not be saved"},
      {"Korean", "진행 상황을 저장하지 못했습니다"},
      {"Japanese", "進行状況を保存できませんでした"},
  };
  for (const auto& [language, note] : notes) {
    test_files::ScratchFolder scratch("brawnelle-folder");
    test_files::MakeFolders(scratch / "prefs.txt");
    GameRun run({.language = language, .prefsDir = scratch.path()});
    run.ToMenu();
    ASSERT_TRUE(run.Tap("OnClickSettings"));
    run.Wait(0.3f);
    run.Tap("GO_Setting/GO_Close");
    run.Wait(0.5f);
    ASSERT_TRUE(run.Tap("OnClickSettings"));
    run.Wait(0.3f);
    run.Tap("GO_Setting/GO_Close");
    run.Wait(0.5f);
    EXPECT_EQ(run.Count("save", "\"failed\":true"), 2u) << language;
    EXPECT_EQ(run.Count("save"), 2u) << language;
    run.Load("02.Menu");  // the note outlives a scene change while its time lasts
    run.Frames(2);
    engine::GameObject* text = run.Find(std::string(game::SaveNote::kObjectName) + "/Text");
    ASSERT_NE(text, nullptr) << language;
    EXPECT_EQ(text->GetComponent<engine::Text>()->text, note) << language;
  }
}

// One run at the menu, another process plays a chapter to its end: the first
// one's later save of a setting keeps the chapter and the mode the other saved,
// and the first takes them in.
TEST(Saves, TwoRunsOnOneFolderKeepEachOthersProgress) {
  test_files::ScratchFolder scratch("brawnelle-two");
  ASSERT_TRUE(platform::AtomicFileStorage(scratch.path()).Write(kStored));
  GameRun atMenu({.prefsDir = scratch.path()});
  atMenu.ToMenu();
  {
    // The other run's store, with the game's keys (one game state lives in a
    // process, so the other run is its store alone).
    engine::Trace quiet;
    platform::AtomicFileStorage storage(scratch.path());
    engine::Preferences playing(storage, quiet);
    for (const char* key : {game::Singleton::kVibration, game::Singleton::kMode}) playing.Declare(key);
    playing.Declare(game::Singleton::kMaxChapter, engine::Preferences::Merge::Highest);
    playing.Load();
    playing.SetInt(game::Singleton::kMaxChapter, 6);  // its chapter's last segment ended
    playing.SetInt(game::Singleton::kMode, 2);
    ASSERT_TRUE(playing.Save());
  }
  ASSERT_TRUE(atMenu.Tap("OnClickSettings"));
  atMenu.Wait(0.3f);
  atMenu.Tap("GO_Setting/S_Vibration");
  atMenu.Tap("GO_Setting/GO_Close");
  atMenu.Wait(1);
  engine::Trace quiet;
  platform::AtomicFileStorage storage(scratch.path());
  engine::Preferences stored(storage, quiet);
  stored.Load();
  EXPECT_EQ(stored.GetInt("MaxChapter", 0), 6);
  EXPECT_EQ(stored.GetInt("Mode", 1), 2);
  EXPECT_FALSE(stored.GetBool("Vibration", true));
  EXPECT_EQ(atMenu.state().GetMaxChapter(), 6) << "the run at the menu took in the other's progress";
}

}  // namespace
