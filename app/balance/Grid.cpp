/*
 * Plays every cell of the grid in forked processes and gathers the rows into one CSV. Cells fixes
 * the order, and a fight's index in that order settles its cell, its seed and its worker, so
 * nothing has to be handed out while the workers run. Each worker writes its own part file;
 * RunGrid waits for them all, merges the parts by index and renames the finished file into place.
 * Only the progress count is shared in memory.
 */
#include "app/balance/Grid.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "app/balance/BattleFacts.h"

namespace balance {

namespace {

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Whole(double value) { return std::to_string(static_cast<long>(std::lround(value))); }

PlayerSpec Model(double reactionMs, double errorPct) {
  return {.kind = PlayerSpec::Model, .reactionMs = reactionMs, .errorRate = errorPct / 100};
}

// Compares whole milliseconds and tenths of a percent, so small floating-point differences do not
// make a second player. The spread is not compared.
bool SamePlayer(const PlayerSpec& a, const PlayerSpec& b) {
  return a.kind == b.kind && std::lround(a.reactionMs) == std::lround(b.reactionMs) &&
         std::lround(a.errorRate * 1000) == std::lround(b.errorRate * 1000);
}

// Each worker plays every jobs-th fight and writes "index,row" lines to a part file.
bool Work(const GridOptions& options, const std::vector<Cell>& cells, int worker, std::atomic<long>* done) {
  std::ofstream part(options.out + "/.part-" + std::to_string(worker));
  const long total = static_cast<long>(cells.size()) * options.fights;
  // With 2 jobs, worker 1 plays fights 1, 3, 5 and so on. The workers' shares never overlap and
  // together cover the grid.
  for (long index = worker; index < total; index += options.jobs) {
    // With 200 fights a cell, index 405 is cell 2 and the sixth seed. Every cell runs through the
    // same seeds, so players meet the same series of games.
    const Cell& cell = cells[static_cast<size_t>(index / options.fights)];
    const uint64_t seed = options.seed + static_cast<uint64_t>(index % options.fights);
    Fight fight({.battle = cell.battle, .mode = cell.mode, .player = cell.player, .seed = seed,
                 .capSeconds = options.capSeconds});
    const FightResult result = fight.Play();
    if (result.result.empty()) return false;
    part << index << ',' << CsvRow(cell, seed, result) << '\n';
    if (options.scripts) std::ofstream(options.out + "/scripts/" + ScriptName(cell, seed)) << fight.Script();
    // Relaxed order is enough, because the count only feeds the progress line; the results travel
    // through the files.
    done->fetch_add(1, std::memory_order_relaxed);
  }
  // Flushing here turns a failed write into a failed worker, which the parent sees in the exit
  // status.
  return static_cast<bool>(part.flush());
}

void ShowProgress(long done, long total, double seconds) {
  // Assumes the pace so far holds: 50 of 200 fights in 10 s leaves 30 s. Zero fights done would
  // divide by zero, hence the guard.
  const double eta = done > 0 ? seconds * static_cast<double>(total - done) / static_cast<double>(done) : 0;
  std::fprintf(stderr, "\r%ld / %ld fights, %.0f s, %.0f s to go   ", done, total, seconds, eta);
  std::fflush(stderr);
}

}  // namespace

// The two sweeps cross at the reference skill, and add drops the double. The defaults give 7
// reactions and 4 error rates with 400 ms at 5 % in both, so 10 models, plus 5 degenerates: 15
// players for each battle and mode.
std::vector<Cell> Cells(const GridOptions& options) {
  std::vector<PlayerSpec> players;
  auto add = [&](const PlayerSpec& spec) {
    for (const PlayerSpec& known : players)
      if (SamePlayer(known, spec)) return;
    players.push_back(spec);
  };
  for (double reaction : options.reactions) add(Model(reaction, options.refError));
  for (double error : options.errors) add(Model(options.refReaction, error));
  // All carry the reference skill, though only the guard-only player uses it.
  for (PlayerSpec::Kind kind : options.degenerates) {
    PlayerSpec spec = Model(options.refReaction, options.refError);
    spec.kind = kind;
    add(spec);
  }
  std::vector<Cell> cells;
  // Mode changes slowest and player fastest. This order is also the fight index, and so the order
  // of the CSV.
  for (int mode : options.modes)
    for (int battle : options.battles)
      for (const PlayerSpec& player : players) cells.push_back({battle, mode, player});
  return cells;
}

std::string CsvHeader() {
  return "battle,mode,player,reaction_ms,error_pct,seed,result,seconds,hp,hp_max,enemy_hp,enemy_hp_max,"
         "strikes_taken,guards,counters,counters_landed,punches";
}

// The fields must keep the order of CsvHeader. Reaction and error stay empty for players without
// skill, but their commas remain, so the columns still line up.
std::string CsvRow(const Cell& cell, uint64_t seed, const FightResult& r) {
  const bool skilled = cell.player.Skilled();
  std::ostringstream row;
  row << cell.battle << ',' << ModeName(cell.mode) << ',' << cell.player.Name() << ','
      << (skilled ? Whole(cell.player.reactionMs) : "") << ',' << (skilled ? Fixed(cell.player.errorRate * 100, 0) : "")
      << ',' << seed << ',' << r.result << ',' << Fixed(r.seconds, 2) << ',' << r.hp << ',' << r.hpMax << ','
      << r.enemyHp << ',' << r.enemyHpMax << ',' << r.strikesTaken << ',' << r.guards << ',' << r.counters << ','
      << r.countersLanded << ',' << r.punches;
  return row.str();
}

// For example "battle3-Normal-model-400ms-e5-seed7.txt"; players without skill have no reaction
// and error part.
std::string ScriptName(const Cell& cell, uint64_t seed) {
  std::string name = "battle" + std::to_string(cell.battle) + "-" + ModeName(cell.mode) + "-" + cell.player.Name();
  if (cell.player.Skilled())
    name += "-" + Whole(cell.player.reactionMs) + "ms-e" + Fixed(cell.player.errorRate * 100, 0);
  return name + "-seed" + std::to_string(seed) + ".txt";
}

long RunGrid(const GridOptions& options) {
  const std::vector<Cell> cells = Cells(options);
  const long total = static_cast<long>(cells.size()) * options.fights;
  std::error_code ignored;  // a folder that cannot be made fails at the first file written in it
  std::filesystem::create_directories(options.out, ignored);
  if (options.scripts) std::filesystem::create_directories(options.out + "/scripts", ignored);
  // The workers count their fights in a page they share with this process.
  void* page = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) return -1;
  // Must be built before the first fork: the children then inherit this shared mapping, while
  // ordinary memory would give each of them a private count.
  auto* done = new (page) std::atomic<long>(0);
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };

  std::vector<pid_t> workers;
  for (int worker = 0; worker < options.jobs; ++worker) {
    const pid_t pid = ::fork();
    // _exit leaves the child without running the parent's exit handlers or flushing output buffers
    // copied by the fork, which could otherwise be written twice.
    if (pid == 0) ::_exit(Work(options, cells, worker, done) ? 0 : 1);
    if (pid < 0) {
      std::cerr << "brawnelle-balance: cannot start a worker\n";
      return -1;
    }
    workers.push_back(pid);
  }
  bool failed = false;
  for (size_t finished = 0; finished < workers.size();) {
    int status = 0;
    // With progress on, the call returns 0 at once while workers still run, which leaves time to
    // redraw the line; otherwise it sleeps until one ends.
    const pid_t pid = ::waitpid(-1, &status, options.progress ? WNOHANG : 0);
    if (pid > 0) {
      ++finished;
      // A worker killed by a signal counts as failed too. The loop goes on after a failure so that
      // the others are still waited for.
      failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    } else if (pid == 0) {
      ShowProgress(done->load(), total, elapsed());
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } else {
      failed = true;
      break;
    }
  }
  if (options.progress) {
    ShowProgress(done->load(), total, elapsed());
    std::fputc('\n', stderr);
  }
  ::munmap(page, sizeof(std::atomic<long>));

  // The rows in the order of the grid, whichever worker played them.
  std::map<long, std::string> rows;
  for (int worker = 0; worker < options.jobs; ++worker) {
    const std::string part = options.out + "/.part-" + std::to_string(worker);
    std::ifstream in(part);
    for (std::string line; std::getline(in, line);) {
      const size_t comma = line.find(',');
      // Cuts at the first comma only: "12,3,Easy,..." is filed as row 12 with the rest untouched.
      // The map sorts by number, so 10 follows 9.
      rows[std::stol(line.substr(0, comma))] = line.substr(comma + 1);
    }
    // Parts are removed before the check below, so a failed run clears them as well.
    std::remove(part.c_str());
  }
  if (failed || static_cast<long>(rows.size()) != total) {
    std::cerr << "brawnelle-balance: a worker failed (" << rows.size() << " of " << total << " fights played)\n";
    return -1;
  }
  const std::string csv = options.out + "/fights.csv";
  // Written under another name and then renamed, so fights.csv is replaced only by a complete
  // file.
  std::ofstream out(csv + ".partial");
  out << CsvHeader() << '\n';
  for (const auto& [index, row] : rows) out << row << '\n';
  if (!out.flush() || std::rename((csv + ".partial").c_str(), csv.c_str()) != 0) {
    std::cerr << "brawnelle-balance: cannot write " << csv << '\n';
    return -1;
  }
  return total;
}

}  // namespace balance
