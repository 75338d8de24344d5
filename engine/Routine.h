#pragma once
// Timed routines: C++20 coroutines owned by a controller and resumed by the frame
// loop. A routine suspends with one of the awaitables below:
//   co_await WaitSeconds{0.5f};   scaled time: stands still while the time scale is 0
//   co_await NextFrame{};         resumes in the next frame's routine step
//   co_await EndOfFrame{};        resumes after this frame is drawn, whatever the time scale
//   co_await WaitLoad{op};        resumes once an asynchronous scene load is done
//
// Every awaitable is trivially destructible, and must stay so: g++ 12 destroys the
// temporaries of a co_await expression twice, which is harmless only for types
// with nothing to destroy. For the same reason a scene load is kept in a named
// variable (`auto op = scenes.LoadAsync(...)`) before it is awaited.

#include <coroutine>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

struct AsyncOperation : std::enable_shared_from_this<AsyncOperation> {
  bool isDone = false;
  float progress = 0;
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Load };

// Prints what failed in a routine body on standard error and ends the program.
[[noreturn]] void RoutineFailed() noexcept;

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double remaining = 0;
    std::shared_ptr<AsyncOperation> op;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // A routine body has no one to report a failure to, and a routine half run
    // leaves the scene in a state nobody planned: the program ends, saying why.
    void unhandled_exception() noexcept { RoutineFailed(); }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }
  void Resume() {
    if (done()) return;
    // Resuming may move this object (the owner's list can grow meanwhile); the
    // coroutine frame itself stays put.
    handle_type h = handle_;
    h.promise().wait = WaitKind::None;
    h.resume();
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  handle_type handle_;
};

namespace detail {
template <WaitKind K>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const noexcept { h.promise().wait = K; }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    h.promise().remaining = seconds;
  }
  void await_resume() const noexcept {}
};

using NextFrame = detail::SimpleWait<WaitKind::NextFrame>;
using EndOfFrame = detail::SimpleWait<WaitKind::EndOfFrame>;

struct WaitLoad {
  explicit WaitLoad(const std::shared_ptr<AsyncOperation>& load) : op(load.get()) {}
  // A load made in the co_await expression itself would be a temporary there.
  WaitLoad(std::shared_ptr<AsyncOperation>&&) = delete;

  AsyncOperation* op;
  bool await_ready() const noexcept { return !op || op->isDone; }
  void await_suspend(Routine::handle_type h) const noexcept {
    h.promise().wait = WaitKind::Load;
    h.promise().op = op->shared_from_this();
  }
  void await_resume() const noexcept {}
};

static_assert(std::is_trivially_destructible_v<WaitSeconds> && std::is_trivially_destructible_v<NextFrame> &&
              std::is_trivially_destructible_v<EndOfFrame> && std::is_trivially_destructible_v<WaitLoad>);

}  // namespace engine
