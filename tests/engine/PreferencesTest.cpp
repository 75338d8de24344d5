// The preference store over the engine's storage interface: values and their
// defaults, what reaches the storage, and keys kept to plain names.
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/Trace.h"

#include <utility>
#include <vector>

namespace {

// A storage whose writes fail. Read gives back text, which has no value unless a test sets it, as
// if nothing had been stored yet.
class FailingStorage : public engine::PreferenceStorage {
 public:
  std::optional<std::string> Read() override { return text; }
  bool Write(const std::string&) override { return false; }
  std::optional<std::string> text;
};

TEST(PreferencesTest, RoundTripThroughTheStorage) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  {
    engine::Preferences prefs(storage, trace);
    // One value of each type, with a negative number among them. The defaults asked for below
    // differ from these, so a value that was lost cannot pass for one that was read.
    prefs.SetInt("MaxChapter", 7);
    prefs.SetFloat("MusicVolume", 0.25f);
    prefs.SetBool("First", false);
    prefs.SetInt("Mode", -3);
    EXPECT_FALSE(storage.Read().has_value()) << "nothing is written before Save";
    ASSERT_TRUE(prefs.Save());
  }
  // A second store over the same storage: what it knows can only have come through Save and Load,
  // not from the memory of the first.
  engine::Preferences again(storage, trace);
  again.Load();
  EXPECT_EQ(again.GetInt("MaxChapter", 0), 7);
  EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1), 0.25f);
  EXPECT_FALSE(again.GetBool("First", true));
  EXPECT_EQ(again.GetInt("Mode", 1), -3);
  EXPECT_TRUE(again.GetBool("Vibration", true)) << "never written: the default";
  EXPECT_EQ(again.GetInt("MusicVolume", 42), 42) << "a value of another type reads as the default";
}

TEST(PreferencesTest, FloatsSurviveExactly) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  engine::Preferences prefs(storage, trace);
  // Compared with EXPECT_EQ, not within a tolerance, so the stored text must carry enough digits
  // to give back the very same float; 1/3 cut to six digits would fail. The default of -1 is none
  // of the values.
  for (float v : {0.1f, 1.0f / 3.0f, 0.0f, 1e-7f}) {
    prefs.SetFloat("SoundVolume", v);
    ASSERT_TRUE(prefs.Save());
    prefs.Load();
    EXPECT_EQ(prefs.GetFloat("SoundVolume", -1), v);
  }
}

TEST(PreferencesTest, UnreadableLinesReadAsDefaultsTheRestSurvives) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  // A line is name, type and value, parted by tabs. One bad line must not stop the reading: First
  // stands after several of them and still loads. A number has to be the whole value, so 0.5junk
  // gives the default 1 and not 0.5.
  storage.Write("Mode\tint\t2\nMaxChapter\tint\t\nbroken line\nSoundVolume\tfloat\tnan\nReview\tbool\tyes\n"
                "First\tbool\tfalse\nMusicVolume\tfloat\t0.5junk\n../../etc\tint\t1\n");
  engine::Preferences prefs(storage, trace);
  prefs.Load();
  EXPECT_EQ(prefs.GetInt("Mode", 1), 2);
  EXPECT_FALSE(prefs.GetBool("First", true));
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume", 1), 1);
  EXPECT_FALSE(prefs.GetBool("Review", false));
  EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume", 1), 1);
  EXPECT_FALSE(prefs.Has("../../etc"));
}

// A file carried over from another system, or saved by an editor: its line ends
// and a leading byte-order mark are no part of the values.
TEST(PreferencesTest, OtherLineEndsAndAByteOrderMarkStillRead) {
  // Mode comes first in each text, where a byte-order mark would stick to its name, and First
  // comes last, where a carriage return would stick to "false". The defaults are the opposite of
  // what is stored, so either slip shows.
  struct Case {
    const char* name;
    std::string stored;
  } cases[] = {
      {"CRLF", "Mode\tint\t2\r\nMusicVolume\tfloat\t0.5\r\nFirst\tbool\tfalse\r\n"},
      {"byte-order mark", "\xEF\xBB\xBFMode\tint\t2\nMusicVolume\tfloat\t0.5\nFirst\tbool\tfalse\n"},
      {"both, no last line end", "\xEF\xBB\xBFMode\tint\t2\r\nMusicVolume\tfloat\t0.5\r\nFirst\tbool\tfalse"},
  };
  for (const Case& c : cases) {
    engine::MemoryStorage storage;
    engine::Trace trace;
    storage.Write(c.stored);
    engine::Preferences prefs(storage, trace);
    prefs.Load();
    EXPECT_EQ(prefs.GetInt("Mode", 1), 2) << c.name;
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume", 1), 0.5f) << c.name;
    EXPECT_FALSE(prefs.GetBool("First", true)) << c.name;
  }
}

TEST(PreferencesTest, KeysThatAreNotPlainNamesAreRefused) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  engine::Preferences prefs(storage, trace);
  for (const char* key : {"", "a\tb", "line\nbreak", "../up", "/abs", "spaced key", "x;rm -rf"}) {
    // A refused key is dropped without an error, so the caller learns of it only through Has or by
    // getting the default back.
    prefs.SetInt(key, 1);
    EXPECT_FALSE(prefs.Has(key)) << key;
  }
  // 65 plain letters: nothing but the length can be the reason for refusing this one.
  prefs.SetInt(std::string(65, 'k'), 1);
  EXPECT_FALSE(prefs.Has(std::string(65, 'k')));
  // Refused keys do not make the save fail; they are simply not part of what is written.
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(storage.Read(), "") << "nothing odd reaches the storage";
}

class SaveTrace : public engine::Trace {
 public:
  void Save(bool saved) override { saves.push_back(saved); }
  std::vector<bool> saves;
};

TEST(PreferencesTest, FailedSaveIsReportedAndKeepsTheValuesInMemory) {
  FailingStorage storage;
  SaveTrace trace;
  engine::Preferences prefs(storage, trace);
  prefs.SetInt("MaxChapter", 3);
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(prefs.GetInt("MaxChapter", 0), 3);
  EXPECT_EQ(trace.saves, (std::vector<bool>{false, false})) << "the trace hears each save failed";
  EXPECT_EQ(prefs.failedSaves(), 2u);
}

// The keys of a game with one rising key, as the game declares them.
void Declare(engine::Preferences& prefs) {
  for (const char* key : {"Mode", "Vibration", "MusicVolume"}) prefs.Declare(key);
  prefs.Declare("MaxChapter", engine::Preferences::Merge::Highest);
}

// Two sessions on one storage (two tabs, two desktop processes): each save
// writes only what its session changed, and the highest chapter only rises.
TEST(PreferencesTest, TwoWritersKeepEachOthersKeys) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  storage.Write("MaxChapter\tint\t3\nVibration\tbool\ttrue\nMode\tint\t1\n");
  engine::Preferences a(storage, trace), b(storage, trace);
  Declare(a);
  Declare(b);
  a.Load();
  b.Load();
  b.SetInt("MaxChapter", 4);  // b plays chapter 3 to its end
  b.SetInt("Mode", 2);
  ASSERT_TRUE(b.Save());
  a.SetBool("Vibration", false);  // a, still at the menu, flips vibration
  a.SetInt("MaxChapter", 3);      // and its own, older chapter is saved with it
  ASSERT_TRUE(a.Save());

  engine::Preferences fresh(storage, trace);
  fresh.Load();
  EXPECT_EQ(fresh.GetInt("MaxChapter", 0), 4) << "the chapter b reached stays";
  EXPECT_EQ(fresh.GetInt("Mode", 1), 2) << "a never touched the mode";
  EXPECT_FALSE(fresh.GetBool("Vibration", true)) << "a's change is saved";
  EXPECT_EQ(a.GetInt("MaxChapter", 0), 4) << "a reads what it joined at its save";
  EXPECT_EQ(a.GetInt("Mode", 1), 2);
}

TEST(PreferencesTest, TakingInKeepsWhatThisSessionHasNotSavedYet) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  engine::Preferences a(storage, trace), b(storage, trace);
  Declare(a);
  Declare(b);
  a.SetFloat("MusicVolume", 0.25f);  // a's slider moved, its popup still open
  const unsigned before = a.revision();
  b.SetFloat("MusicVolume", 0.75f);
  b.SetInt("MaxChapter", 6);
  ASSERT_TRUE(b.Save());
  a.TakeIn();
  EXPECT_NE(a.revision(), before);
  EXPECT_EQ(a.GetInt("MaxChapter", 0), 6);
  EXPECT_FLOAT_EQ(a.GetFloat("MusicVolume", 1), 0.25f);
  ASSERT_TRUE(a.Save());
  b.Load();
  EXPECT_FLOAT_EQ(b.GetFloat("MusicVolume", 1), 0.25f) << "the later save of a key wins";
  EXPECT_EQ(b.GetInt("MaxChapter", 0), 6);
}

// A storage whose read fails for a moment (a damaged read, a file swapped for
// something else): the save still writes the progress this session read.
TEST(PreferencesTest, AFailedReadAtASaveLosesNothing) {
  class ReadsOnce : public engine::PreferenceStorage {
   public:
    std::optional<std::string> Read() override { return std::exchange(text, std::nullopt); }
    bool Write(const std::string& t) override {
      written = t;
      return true;
    }
    std::optional<std::string> text = "MaxChapter\tint\t7\nMode\tint\t2\n";
    std::string written;
  } storage;
  engine::Trace trace;
  engine::Preferences prefs(storage, trace);
  Declare(prefs);
  prefs.Load();
  prefs.SetBool("Vibration", false);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(storage.written, "MaxChapter\tint\t7\nMode\tint\t2\nVibration\tbool\tfalse\n");
}

TEST(PreferencesTest, KeysTheGameDoesNotHaveAreNotCarriedOn) {
  engine::MemoryStorage storage;
  engine::Trace trace;
  std::string stored = "Mode\tint\t2\n";
  for (int i = 0; i < 1000; ++i) stored += "Junk" + std::to_string(i) + "\tint\t1\n";
  storage.Write(stored);
  engine::Preferences prefs(storage, trace);
  Declare(prefs);
  prefs.Load();
  prefs.SetInt("Stray", 5);
  prefs.SetBool("Vibration", false);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(storage.Read(), "Mode\tint\t2\nVibration\tbool\tfalse\n");
}

}  // namespace
