// The preference file under kills: the save loop runs the desktop game's save path
// and is killed with SIGKILL at random moments. After every kill the file holds one
// whole generation (the one before the kill or a later one, never a mixture or a
// cut), a fresh start reads exactly that generation, and the temporary files of
// killed saves do not pile up.
//
// BRAWNELLE_KILLS sets the number of kills (the long campaign runs a thousand).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "platform/common/AtomicFileStorage.h"
#include "reliability/SaveGenerations.h"

namespace {

namespace fs = std::filesystem;

int Kills() {
  const char* text = std::getenv("BRAWNELLE_KILLS");
  return text ? std::atoi(text) : 40;
}

std::string ReadRaw(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Starts the save loop and returns once its first save is done (the loop says so
// on its output), so that every kill lands among saves.
pid_t StartSaveLoop(const fs::path& folder) {
  int output[2];
  if (::pipe(output) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execl(BRAWNELLE_SAVE_LOOP, BRAWNELLE_SAVE_LOOP, folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  char said = 0;
  while (::read(output[0], &said, 1) < 0 && errno == EINTR) {
  }
  ::close(output[0]);
  return child;
}

struct Folder {
  fs::path path = fs::temp_directory_path() / ("brawnelle-kill-" + std::to_string(::getpid()));
  Folder() { fs::remove_all(path); }
  ~Folder() { fs::remove_all(path); }
};

TEST(KillDuringSave, EveryKillLeavesOneWholeGenerationThatAFreshStartReads) {
  Folder folder;
  const fs::path file = folder.path / platform::AtomicFileStorage::kFileName;
  // Seeded: a failing kill campaign replays with the same moments.
  std::mt19937 random(20261225);
  int lastGeneration = 0;
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = StartSaveLoop(folder.path);
    ASSERT_GT(child, 0);
    // At any moment of any of the saves that follow.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself, status " << status;

    ASSERT_TRUE(fs::exists(file)) << "kill " << kill << ": the file is gone";
    // The stored text is exactly one generation with its check line.
    const std::string stored = ReadRaw(file);
    const auto body = platform::AtomicFileStorage::Unseal(stored);
    ASSERT_TRUE(body) << "kill " << kill << ": the file fails its check:\n" << stored;
    platform::AtomicFileStorage storage(folder.path);
    engine::Trace trace;
    engine::Preferences fresh(storage, trace);
    fresh.Load();
    const int generation = fresh.GetInt(reliability::kGeneration, -1);
    ASSERT_GE(generation, lastGeneration) << "kill " << kill << ": an older generation came back";
    ASSERT_EQ(*body, reliability::GenerationText(generation)) << "kill " << kill;
    EXPECT_EQ(fresh.GetInt("MaxChapter", -1), generation % 20);
    EXPECT_EQ(fresh.GetFloat("SoundVolume", -1), float(generation % 101) / 100);
    lastGeneration = generation;
  }
  // The kills landed while saves were going on.
  EXPECT_GT(lastGeneration, kills);
  // What killed saves left behind goes with the next save that goes through: at
  // most the last kill's temporary file is there.
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(folder.path)) leftovers += entry.path().filename() != file.filename();
  EXPECT_LE(leftovers, 1);
  std::cout << kills << " kills, " << lastGeneration << " saves, every file whole; " << leftovers
            << " temporary file left by the last kill\n";
}

TEST(KillDuringSave, ASaveClearsOnlyTheTemporaryFilesOfKilledSaves) {
  Folder folder;
  fs::create_directories(folder.path);
  const fs::path victim = folder.path / "outside.txt";
  std::ofstream(victim) << "not the game's";
  const std::string stale[] = {"prefs.txt.0123456789abcdef.tmp", "prefs.txt.fedcba9876543210.tmp"};
  for (const std::string& name : stale) std::ofstream(folder.path / name) << "half a save";
  fs::create_symlink(victim, folder.path / "prefs.txt.00000000ffffffff.tmp");
  const std::string kept[] = {"prefs.txt.tmp", "prefs.txt.notes.tmp", "prefs.txt.0123456789abcdef.tmp~", "other.0123456789abcdef.tmp"};
  for (const std::string& name : kept) std::ofstream(folder.path / name) << "someone else's";

  platform::AtomicFileStorage storage(folder.path);
  ASSERT_TRUE(storage.Write(reliability::GenerationText(1)));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder.path / name)) << name;
  EXPECT_FALSE(fs::is_symlink(folder.path / "prefs.txt.00000000ffffffff.tmp"));
  EXPECT_EQ(ReadRaw(victim), "not the game's");
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.path / name)) << name;
  EXPECT_EQ(storage.Read(), reliability::GenerationText(1));
}

}  // namespace
