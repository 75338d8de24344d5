// Time from process start to the first presented frame: the game against a
// minimal SDL program that opens the same window and presents once. Both say
// {"event":"presented"} on stderr when their first frame is on the screen (the
// game under BRAWNELLE_TRACE=1); the clock runs from the spawn to that line.
// Needs a display (run the benchmarks under xvfb-run); without one these two
// report an error.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path ProgramBesideMe(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Starts the program with its stderr on a pipe, waits for the "presented" line
// and for the program's end; the seconds from the spawn to that line.
std::optional<double> SecondsToFirstFrame(const fs::path& program) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const char* extra : {"SDL_AUDIODRIVER=dummy", "BRAWNELLE_FRAMES=1", "BRAWNELLE_TRACE=1"}) env.emplace_back(extra);
  env.emplace_back("XDG_DATA_HOME=" + (fs::temp_directory_path() / "brawnelle-bench-home").string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::optional<double> seconds;
  std::string seen;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<size_t>(n));
    if (!seconds && seen.find("\"event\":\"presented\"") != std::string::npos)
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return seconds;
}

void StartToFirstFrame(benchmark::State& state, const char* program) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return state.SkipWithError("no display");
  const fs::path path = ProgramBesideMe(program);
  if (!fs::exists(path)) return state.SkipWithError((path.string() + " is not built").c_str());
  for (auto _ : state) {
    const std::optional<double> seconds = SecondsToFirstFrame(path);
    if (!seconds) return state.SkipWithError("the program failed or never presented a frame");
    state.SetIterationTime(*seconds);
  }
}

void BM_StartToFirstFrame_Game(benchmark::State& state) { StartToFirstFrame(state, "brawnelle"); }
void BM_StartToFirstFrame_MinimalSdl(benchmark::State& state) { StartToFirstFrame(state, "brawnelle-minimal-window"); }
BENCHMARK(BM_StartToFirstFrame_Game)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToFirstFrame_MinimalSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
