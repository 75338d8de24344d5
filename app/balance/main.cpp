// brawnelle-balance: plays every battle in every mode with model players of many
// skills and with degenerate players, on the headless runtime, and writes a CSV of
// every fight. See --help.

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/balance/BattleFacts.h"
#include "app/balance/Grid.h"

namespace {

// The defaults here are plain text. They repeat those of GridOptions, and the job count set in
// main, so a change there needs one here too.
constexpr const char* kHelp = R"(usage: brawnelle-balance [OPTIONS]
       brawnelle-balance --fight BATTLE MODE PLAYER SEED [--moments] [--cap SECONDS]

Plays the real battle controllers on the headless runtime: a fresh game and seed
for every fight, keys through the engine's input as brawnelle-driver sends them.
A model player sees only the battle screen's cue (wind-up poses, counter prompt,
the enemy's guard, its idle pose on the princess's turn), notices it once it has
been drawn for 3 frames, answers after a reaction time drawn from a normal law
(mean M, deviation 0.2 M, at least 100 ms, counted from the cue's first frame),
presses a wrong button with chance E, one answer at a time.

Every fight can be written as a driver script that replays it exactly: --scripts
writes them all, --fight prints one (`brawnelle-driver FILE` plays it; its last
line dumps the fight's end).

Grid (every reaction mean at the reference error, every error rate at the
reference reaction, and the degenerate players at the reference skill):
  --battles LIST        battle numbers, e.g. 1-10 or 1,4,10 (default every battle)
  --modes LIST          easy,normal,hard or 0,1,2 (default all three)
  --reactions LIST      mean reaction times in ms (default 200,300,400,550,650,750,900)
  --errors LIST         error rates in % (default 0,5,15,30)
  --ref-reaction MS     (default 400)
  --ref-error PCT       (default 5)
  --degenerates LIST    nothing,hold,mash,random,guard or none (default all)
  --fights N            fights per cell (default 200)
  --cap SECONDS         a fight still going after this is a timeout (default 600)
  --jobs N              worker processes (default 2)
  --seed N              the first seed of every cell (default 1)
  --out DIR             where fights.csv goes (default build/balance)
  --scripts             also write every fight's script to DIR/scripts/

One fight:
  --fight BATTLE MODE PLAYER SEED   PLAYER is model:MS:PCT, guard:MS:PCT, nothing,
                                    hold, mash or random; prints the fight's script,
                                    and its CSV row on standard error
  --moments             mark the moments worth a picture in that script
                        ("# moment start", windup, groggy, finish, victory, gameover)
)";

// Returns 2 for main to exit with, apart from the 1 of a failed grid.
int Usage(const std::string& why) {
  std::cerr << "brawnelle-balance: " << why << "\n(see brawnelle-balance --help)\n";
  return 2;
}

// The whole text has to be a number: "", "12x", " 12" and "+12" are refused, and so is a value too
// large for T. A refused text may still have changed the value ("12x" leaves 12), so callers must
// go by the result.
template <class T>
bool Number(std::string_view text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// An empty text gives no parts at all, and a separator at the end adds none: "1,2," gives two. One
// in the middle does leave an empty part, which the parsers below refuse.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// Only the game's name is lowered, not the text given, so "easy" and "0" match but "Easy" does
// not.
bool Mode(const std::string& text, int& mode) {
  for (int m = 0; m < balance::kModes; ++m) {
    std::string name = balance::ModeName(m);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == name || text == std::to_string(m)) {
      mode = m;
      return true;
    }
  }
  return false;
}

// "1-3,5" gives 1, 2, 3, 5. A range that runs backwards adds nothing, and is refused if nothing
// else is listed. After a refusal the list may be half filled, so the caller must not go on with
// it.
bool Battles(const std::string& text, std::vector<int>& battles) {
  battles.clear();
  for (const std::string& part : Split(text, ',')) {
    const size_t dash = part.find('-');
    int first = 0, last = 0;
    // Without a dash the whole part must be a number; with one, both sides must be, so "-3" and
    // "3-" fail on their empty side.
    if (dash == std::string::npos ? !Number(part, first) : !Number(part.substr(0, dash), first) ||
                                                             !Number(part.substr(dash + 1), last))
      return false;
    if (dash == std::string::npos) last = first;
    for (int b = first; b <= last; ++b) {
      // Checked number by number, so a huge range stops at the first battle that does not exist.
      if (!balance::BattleNumbered(b)) return false;
      battles.push_back(b);
    }
  }
  return !battles.empty();
}

bool Numbers(const std::string& text, std::vector<double>& values) {
  values.clear();
  for (const std::string& part : Split(text, ',')) {
    double v = 0;
    // Zero is allowed, since an error rate of 0 % is one of the defaults.
    if (!Number(part, v) || v < 0) return false;
    values.push_back(v);
  }
  return !values.empty();
}

// model:400:5, guard:400:5, nothing, hold, mash, random
bool Player(const std::string& text, balance::PlayerSpec& spec) {
  const std::vector<std::string> parts = Split(text, ':');
  if (parts.empty() || !balance::PlayerSpec::KindFromName(parts[0], spec.kind)) return false;
  // These kinds take no figures, so "hold:400:5" is refused rather than having its figures
  // silently dropped.
  if (!spec.Skilled()) return parts.size() == 1;
  double error = 0;
  // Both figures are required: "model:400" is refused, and "model:400:5" gives 400 ms and a rate
  // of 0.05.
  if (parts.size() != 3 || !Number(parts[1], spec.reactionMs) || !Number(parts[2], error)) return false;
  spec.errorRate = error / 100;
  return true;
}

// Here argv points at the battle, not at the program name, and the three words after it must
// exist; main checks that before it notes the place.
int OneFight(char** argv, bool moments, double cap) {
  balance::FightSetup setup;
  setup.capSeconds = cap;
  setup.untilButtons = moments;
  if (!Number(std::string_view(argv[0]), setup.battle) || !balance::BattleNumbered(setup.battle))
    return Usage("no battle '" + std::string(argv[0]) + "'");
  if (!Mode(argv[1], setup.mode)) return Usage("no mode '" + std::string(argv[1]) + "'");
  if (!Player(argv[2], setup.player)) return Usage("no player '" + std::string(argv[2]) + "'");
  if (!Number(std::string_view(argv[3]), setup.seed)) return Usage("bad seed '" + std::string(argv[3]) + "'");
  balance::Fight fight(setup);
  const balance::FightResult result = fight.Play();
  // An empty result text is how Play says that no battle was reached.
  if (result.result.empty()) return Usage("the driver refused the fight's set-up");
  // The script alone goes to standard output, so it can be redirected into a file and replayed;
  // the CSV lines go to standard error.
  std::cout << fight.Script(moments);
  std::cerr << balance::CsvHeader() << '\n'
            << balance::CsvRow({setup.battle, setup.mode, setup.player}, setup.seed, result) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  balance::GridOptions options;
  // Set before the options are read, so every battle is played unless --battles replaces the list.
  for (const balance::BattleFacts& battle : balance::Battles()) options.battles.push_back(battle.number);
  options.jobs = 2;
  // The progress line redraws itself with a carriage return, which would only clutter a log file,
  // so it is shown on a terminal only.
  options.progress = ::isatty(STDERR_FILENO) != 0;
  bool moments = false;
  // Zero means no single fight. It cannot be a real place, as the battle stands at argv[2] at the
  // earliest.
  int fightAt = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has = i + 1 < argc;
    const std::string value = has ? argv[i + 1] : "";
    bool ok = true;
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (arg == "--fight" && i + 4 < argc) {
      fightAt = i + 1;
      // Together with the loop's own step this passes the option and its four words: from --fight
      // at 1, the next argument read is 6.
      i += 4;
      continue;
    } else if (arg == "--moments") {
      moments = true;
      continue;
    } else if (arg == "--scripts") {
      options.scripts = true;
      continue;
    } else if (!has) {
      // The options that stand alone are handled above, so each branch below can count on a value
      // being there.
      return Usage("'" + arg + "' needs a value");
    } else if (arg == "--battles") {
      ok = Battles(value, options.battles);
    } else if (arg == "--modes") {
      options.modes.clear();
      for (const std::string& part : Split(value, ',')) {
        int mode = 0;
        // One bad part spoils the whole list, as ok never turns true again. The mode stored for it
        // does no harm, because the check after the branches ends the run.
        ok = ok && Mode(part, mode);
        options.modes.push_back(mode);
      }
    } else if (arg == "--reactions") {
      ok = Numbers(value, options.reactions);
    } else if (arg == "--errors") {
      ok = Numbers(value, options.errors);
    } else if (arg == "--ref-reaction") {
      ok = Number(std::string_view(value), options.refReaction);
    } else if (arg == "--ref-error") {
      ok = Number(std::string_view(value), options.refError);
    } else if (arg == "--degenerates") {
      options.degenerates.clear();
      if (value != "none") {
        for (const std::string& part : Split(value, ',')) {
          balance::PlayerSpec::Kind kind{};
          // "model" is refused here, since the model players come from the reactions and errors
          // lists.
          ok = ok && balance::PlayerSpec::KindFromName(part, kind) && kind != balance::PlayerSpec::Model;
          options.degenerates.push_back(kind);
        }
      }
    } else if (arg == "--fights") {
      ok = Number(std::string_view(value), options.fights) && options.fights > 0;
    } else if (arg == "--cap") {
      ok = Number(std::string_view(value), options.capSeconds) && options.capSeconds > 0;
    } else if (arg == "--jobs") {
      // RunGrid starts this many processes and each steps through the fights by the same number,
      // so it has to be at least one.
      ok = Number(std::string_view(value), options.jobs) && options.jobs > 0;
    } else if (arg == "--seed") {
      ok = Number(std::string_view(value), options.seed);
    } else if (arg == "--out") {
      options.out = value;
    } else {
      return Usage("unknown option '" + arg + "'");
    }
    if (!ok) return Usage("bad value for '" + arg + "': '" + value + "'");
    // Passes over the value just used. Options without a value leave through continue and never
    // get here.
    ++i;
  }
  // Decided only after all arguments are read, so --moments and --cap work before or after
  // --fight.
  if (fightAt) return OneFight(argv + fightAt, moments, options.capSeconds);

  const auto started = std::chrono::steady_clock::now();
  const long fights = balance::RunGrid(options);
  // A failed grid prints no summary, so the line below appears only when fights.csv is complete.
  if (fights < 0) return 1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "brawnelle-balance: " << fights << " fights in " << seconds << " s with " << options.jobs
            << " processes: " << options.out << "/fights.csv\n";
  return 0;
}
