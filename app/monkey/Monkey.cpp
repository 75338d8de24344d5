#include "app/monkey/Monkey.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/monkey/EventPicker.h"
#include "app/monkey/Probes.h"
#include "app/monkey/Session.h"

namespace monkey {

namespace fs = std::filesystem;

namespace {

// What the seed chooses for the device and the player's past: every language and
// screen shape, a first start or a player who has come far already.
const char* const kLanguages[] = {"English", "Korean", "Japanese"};
const int kScreens[][2] = {{1080, 1920}, {720, 1280}, {1080, 2400}, {1536, 2048}, {640, 960}};

// A forked probe reports through a pipe: "L <line>" for each line it sends and, when
// it finds an invariant broken, "F <invariant>\t<detail>"; it exits with this code.
constexpr int kProbeFound = 3;

// A write may take only part of the record, so the rest is sent until none is left; an error drops
// it. The reader splits on newlines, so the text must hold none.
void WriteRecord(int fd, char tag, const std::string& text) {
  std::string record = std::string(1, tag) + " " + text + "\n";
  for (std::string_view rest = record; !rest.empty();) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n <= 0) return;
    rest.remove_prefix(static_cast<size_t>(n));
  }
}

// Reads what the probe writes until it closes the pipe; false when `deadline`
// came first.
bool ReadUntil(int fd, std::string& text, std::chrono::steady_clock::time_point deadline) {
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) return true;
    if (ready <= 0) continue;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    text.append(buffer, static_cast<size_t>(n));
  }
}

// Preference folders a player's device may hand the game: each makes `folder`
// and says how, so that a replay can make it again.
struct Hostile {
  const char* recipe;  // shell commands, FOLDER standing for the folder
  void (*make)(const fs::path& folder);
};

const Hostile kHostile[] = {
    {"mkdir -p FOLDER && mkfifo FOLDER/prefs.txt",
     [](const fs::path& f) { ::mkfifo((f / "prefs.txt").c_str(), 0600); }},
    {"mkdir -p FOLDER && ln -s /dev/zero FOLDER/prefs.txt",
     [](const fs::path& f) { std::error_code ec; fs::create_symlink("/dev/zero", f / "prefs.txt", ec); }},
    {"mkdir -p FOLDER/prefs.txt", [](const fs::path& f) { fs::create_directory(f / "prefs.txt"); }},
    {"mkdir -p FOLDER && for i in $(seq 100000); do printf 'Junk%d\tint\t1\n' $i; done >FOLDER/prefs.txt && "
     "printf 'MaxChapter\tint\t9\n' >>FOLDER/prefs.txt",
     [](const fs::path& f) {
       std::ofstream out(f / "prefs.txt", std::ios::binary);
       for (int i = 1; i <= 100000; ++i) out << "Junk" << i << "\tint\t1\n";
       out << "MaxChapter\tint\t9\n";
     }},
    {"mkdir -p FOLDER && printf 'MaxChapter\tint\t99999999999\nMode\tint\t-7\nSoundVolume\tfloat\tnan\n"
     "\\377\\376\tbool\tyes\n' >FOLDER/prefs.txt",
     [](const fs::path& f) {
       std::ofstream(f / "prefs.txt", std::ios::binary)
           << "MaxChapter\tint\t99999999999\nMode\tint\t-7\nSoundVolume\tfloat\tnan\n\377\376\tbool\tyes\n";
     }},
};

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)) {
  char pattern[] = "/tmp/brawnelle-monkey-XXXXXX";
  if (const char* made = ::mkdtemp(pattern)) workDir_ = made;
}

Monkey::~Monkey() {
  std::error_code ec;
  if (!workDir_.empty() && !keepWorkDir_) fs::remove_all(workDir_, ec);
}

std::vector<std::string> Monkey::Setup(int run) {
  // The first run's draws are the seed's own; later runs draw again.
  engine::Random draw(options_.seed + static_cast<uint64_t>(run) * 0x9E3779B97F4A7C15ull);
  std::vector<std::string> lines = {"seed " + std::to_string(options_.seed)};
  lines.push_back(std::string("lang ") + kLanguages[draw.Range(0, 3)]);
  const auto& screen = kScreens[draw.Range(0, 5)];
  lines.push_back("screen " + std::to_string(screen[0]) + " " + std::to_string(screen[1]));
  hostileRecipe_.clear();
  hostilePlayed_.clear();
  if (options_.prefsDir) {
    lines.push_back("prefs " + options_.prefsDir->string());
    return lines;
  }
  // A player only moves on by playing: most of them have come some way already,
  // on the mode that wins its battles most often, so their runs reach the later
  // chapters too.
  const bool past = options_.playerOnly ? draw.Range(0, 4) != 0 : draw.Range(0, 2) == 0;
  if (past) lines.push_back("pref MaxChapter " + std::to_string(draw.Range(options_.playerOnly ? 1 : 0, 20)));
  if (draw.Range(0, 2) == 0) lines.push_back("pref First false");
  if (options_.playerOnly && draw.Range(0, 2) == 0) lines.push_back("pref Mode 0");
  // One run in four keeps its preferences in a folder whose file is hostile.
  if (!workDir_.empty() && draw.Range(0, 4) == 0) {
    // Made twice: the run saves into one, the replay starts from the other.
    const Hostile& hostile = kHostile[draw.Range(0, int(std::size(kHostile)))];
    const fs::path kept = workDir_ / ("run-" + std::to_string(run)), played = kept.string() + "-played";
    for (const fs::path& folder : {kept, played}) {
      std::error_code ec;
      fs::remove_all(folder, ec);
      fs::create_directories(folder, ec);
      hostile.make(folder);
    }
    hostileRecipe_ = hostile.recipe;
    for (size_t at; (at = hostileRecipe_.find("FOLDER")) != std::string::npos;) hostileRecipe_.replace(at, 6, kept.string());
    hostileKept_ = kept.string();
    hostilePlayed_ = played.string();
    lines.push_back("prefs " + hostilePlayed_);
  }
  return lines;
}

Report Monkey::Run() {
  Report report;
  EventPicker picker(options_.seed, options_.playerOnly);
  while (report.events < options_.events && !report.broken && report.error.empty()) {
    // Each run starts from the same stored preferences: it saves into a fresh copy,
    // so the replay, which names the given folder, starts the same.
    std::vector<std::string> setup = Setup(report.runs);
    if (options_.prefsDir) {
      std::error_code ec;
      fs::remove_all(workDir_, ec);
      fs::copy(*options_.prefsDir, workDir_, fs::copy_options::recursive, ec);
      for (std::string& line : setup)
        if (line.starts_with("prefs ")) line = "prefs " + workDir_.string();
    }
    Session session(setup);
    ++report.runs;
    invariants_.Begin(session.run());
    long sinceProbe = 0;
    while (report.events < options_.events && !session.quit()) {
      const SceneView view = SceneView::Of(session.run());
      if (!view.scene.empty()) report.scenes.insert(view.scene);
      session.Send(picker.Next(session.run(), view));
      if (session.error()) {
        report.error = session.error()->what();
        break;
      }
      const long event = report.events++;
      std::vector<std::string> probeLines;
      std::optional<Finding> found = CheckAfterInput(session);
      const bool probeDue = ++sinceProbe >= options_.probeEvery || report.events == options_.events;
      if (!found && probeDue && !session.quit()) {
        sinceProbe = 0;
        found = Probe(session, probeLines);
      }
      if (found) {
        report.broken = Broken{event, *found};
        report.replay = Replay(session.script(), probeLines);
        keepWorkDir_ = !hostileRecipe_.empty();
        break;
      }
    }
    report.frames += session.run().engine().time().frameCount;
  }
  return report;
}

std::string Monkey::Replay(const std::vector<std::string>& script, const std::vector<std::string>& probeLines) const {
  std::string text;
  if (!hostileRecipe_.empty())
    text += "# its preference folder is kept as it was made; to make it again: " + hostileRecipe_ + "\n";
  for (const std::string& line : script) {
    if (line.starts_with("prefs ") && options_.prefsDir) text += "prefs " + options_.prefsDir->string() + '\n';
    else if (line.starts_with("prefs ") && !hostilePlayed_.empty()) text += "prefs " + hostileKept_ + '\n';
    else text += line + '\n';
  }
  if (!probeLines.empty()) text += "# the probe's own input, from here to the end:\n";
  for (const std::string& line : probeLines) text += line + '\n';
  return text;
}

std::optional<Finding> Monkey::CheckAfterInput(Session& session) {
  if (session.quit()) return std::nullopt;
  // Takes a new view, as the input may have destroyed objects the earlier one points to.
  if (auto found = invariants_.Check(session.run(), SceneView::Of(session.run()))) return found;
  for (const ExtraCheck& check : extraChecks_)
    if (auto found = check(session.run())) return found;
  return std::nullopt;
}

std::optional<Finding> Monkey::Probe(Session& session, std::vector<std::string>& probeLines) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return std::nullopt;
  }
  if (child == 0) {
    // The copy plays on; it never returns into the caller's loop.
    ::close(pipe[0]);
    session.onLine = [fd = pipe[1]](const std::string& line) { WriteRecord(fd, 'L', line); };
    std::optional<Finding> found;
    for (const ExtraProbe& probe : extraProbes_)
      if (!found) found = probe(session);
    if (!found) found = ProbeProgress(session);
    if (!found) found = ProbeEscape(session);
    if (found) WriteRecord(pipe[1], 'F', found->invariant + "\t" + found->detail);
    ::_exit(found ? kProbeFound : 0);
  }
  ::close(pipe[1]);
  std::string records;
  const bool finished =
      ReadUntil(pipe[0], records, std::chrono::steady_clock::now() + std::chrono::seconds(options_.probeSeconds));
  ::close(pipe[0]);
  // A copy that plays on past its time hangs: it is ended, and that is a finding.
  if (!finished) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (finished && WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;

  std::optional<Finding> found;
  for (size_t at = 0; at < records.size();) {
    const size_t end = records.find('\n', at);
    const std::string record = records.substr(at, end - at);
    at = end == std::string::npos ? records.size() : end + 1;
    if (record.size() < 2) continue;
    const std::string text = record.substr(2);
    if (record[0] == 'L') probeLines.push_back(text);
    if (record[0] == 'F') {
      const size_t tab = text.find('\t');
      found = Finding{text.substr(0, tab), tab == std::string::npos ? std::string() : text.substr(tab + 1)};
    }
  }
  if (!finished)
    found = Finding{"no hang", "the probes did not finish within " + std::to_string(options_.probeSeconds) + " s"};
  // A copy that died (a sanitizer report, a crash) broke the game itself.
  if (!found) found = Finding{"no crash", "the game died while the probes played on (status " + std::to_string(status) + ")"};
  return found;
}

}  // namespace monkey
