/*
 * Plays runs one after another until the input budget is spent, something breaks or the driver
 * refuses a line. Every run starts from the same set-up, drawn anew from the seed, while one
 * picker serves them all. After an input the invariants are checked in this process; at intervals
 * the probes play on in a forked child, which sends its lines and finding back through a pipe, so
 * the session here stays where it was. A finding is stored with a replay made from the run's
 * script.
 */
#include "app/monkey/Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // The read gives 0 only once all write ends are closed, so the caller has to close its own
  // first.
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)) {
  if (options_.prefsDir) {
    // mkdtemp fills in the X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/brawnelle-monkey-XXXXXX";
    if (const char* made = ::mkdtemp(pattern)) workDir_ = made;
  }
}

Monkey::~Monkey() {
  std::error_code ec;
  if (!workDir_.empty()) fs::remove_all(workDir_, ec);
}

// A new generator in each call makes the lines the same for every run. The order of the draws is
// part of what a seed means: moving one changes the set-up of existing seeds.
std::vector<std::string> Monkey::Setup() const {
  engine::Random draw(options_.seed);
  std::vector<std::string> lines = {"seed " + std::to_string(options_.seed)};
  lines.push_back(std::string("lang ") + kLanguages[draw.Range(0, 3)]);
  const auto& screen = kScreens[draw.Range(0, 5)];
  lines.push_back("screen " + std::to_string(screen[0]) + " " + std::to_string(screen[1]));
  if (options_.prefsDir) {
    lines.push_back("prefs " + options_.prefsDir->string());
  } else {
    if (draw.Range(0, 2) == 0) lines.push_back("pref MaxChapter " + std::to_string(draw.Range(0, 20)));
    if (draw.Range(0, 2) == 0) lines.push_back("pref First false");
  }
  return lines;
}

Report Monkey::Run() {
  Report report;
  EventPicker picker(options_.seed, options_.playerOnly);
  while (report.events < options_.events && !report.broken && report.error.empty()) {
    // Each run starts from the same stored preferences: it saves into a fresh copy,
    // so the replay, which names the given folder, starts the same.
    std::vector<std::string> setup = Setup();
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
      // With probeEvery 100 and 250 inputs in one run, probes are due after inputs 100, 200 and
      // 250. The count starts over with each run.
      const bool probeDue = ++sinceProbe >= options_.probeEvery || report.events == options_.events;
      if (!found && probeDue && !session.quit()) {
        sinceProbe = 0;
        found = Probe(session, probeLines);
      }
      if (found) {
        report.broken = Broken{event, *found};
        report.replay = Replay(session.script(), probeLines);
        break;
      }
    }
    report.frames += session.run().engine().time().frameCount;
  }
  return report;
}

std::string Monkey::Replay(const std::vector<std::string>& script, const std::vector<std::string>& probeLines) const {
  std::string text;
  // Undoes the swap Run made, since the copy is deleted with this object.
  for (const std::string& line : script)
    text += (options_.prefsDir && line.starts_with("prefs ") ? "prefs " + options_.prefsDir->string() : line) + '\n';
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
  // Output still buffered would otherwise be inherited by the child and could be printed twice.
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
    // Send calls this before it plays the lines, so an input that kills the game is already in the
    // pipe.
    session.onLine = [fd = pipe[1]](const std::string& line) { WriteRecord(fd, 'L', line); };
    std::optional<Finding> found;
    // The first finding ends the probing; each probe goes on from where the one before left the
    // copy.
    for (const ExtraProbe& probe : extraProbes_)
      if (!found) found = probe(session);
    if (!found) found = ProbeProgress(session);
    if (!found) found = ProbeEscape(session);
    if (found) WriteRecord(pipe[1], 'F', found->invariant + "\t" + found->detail);
    ::_exit(found ? kProbeFound : 0);
  }
  ::close(pipe[1]);
  // Read to the end before waiting: a child blocked on a full pipe would never exit.
  const std::string records = ReadAll(pipe[0]);
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The lines of probes that held are dropped, so probeLines stays empty.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;

  std::optional<Finding> found;
  for (size_t at = 0; at < records.size();) {
    const size_t end = records.find('\n', at);
    // Without a closing newline, as after a child died mid-write, the record is all that remains.
    // "L key back" gives the text "key back".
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
  // A copy that died (a sanitizer report, a crash) broke the game itself.
  if (!found) found = Finding{"no crash", "the game died while the probes played on (status " + std::to_string(status) + ")"};
  return found;
}

}  // namespace monkey
