#pragma once
// Reads picture files on a thread of its own, so a scene's pictures are decoded
// while its first frames play instead of inside a frame. Only the reading and
// shrinking happen there; textures are made on the drawing thread from what it
// hands back.
//
//   decoder.Request(file, 0.625f);              // as the scene comes in
//   while (auto done = decoder.TakeFinished())  // each frame, while there is time
//     Upload(done->file, done->surface);
//   SDL_Surface* now = decoder.Claim(file);     // needed this frame: waits for it
//
// A few finished pictures wait at most, so decoding never runs far ahead of the
// uploads. Cancel forgets what was asked for (the scene went), but for what the
// next scene keeps.

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// A picture file read into a surface.
struct LoadedPicture {
  std::string file;
  SDL_Surface* surface = nullptr;  // nullptr: the file cannot be read; the receiver frees it
  int fileWidth = 0, fileHeight = 0;
  bool opaque = false;  // the file has no transparency at all
};
// Reads a picture file at `scale` of its size (never above it), smoothed.
LoadedPicture LoadPicture(const std::string& file, float scale);

class PictureDecoder {
 public:
  using Finished = LoadedPicture;

  PictureDecoder();
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  void Request(const std::string& file, float scale);
  // A picture finished since the last call, or nothing.
  std::optional<Finished> TakeFinished();
  // The picture of `file` if it was asked for: waits while it is being read; one
  // still waiting in the queue is taken out of it (nothing: read it yourself).
  std::optional<Finished> Claim(const std::string& file);
  // Forgets the requests, and what was finished and not taken, of the files
  // `keep` does not keep (by default, of every file).
  void Cancel(const std::function<bool(const std::string&)>& keep = {});
  // Whether nothing is queued, under way or waiting to be taken.
  bool idle();

 private:
  struct Job {
    std::string file;
    float scale = 1;
  };
  void Work();

  static constexpr size_t kMostWaiting = 3;

  std::mutex mutex_;
  std::condition_variable wake_;     // the worker: a job, room, or the end
  std::condition_variable finished_;  // the drawing thread: a job done
  std::deque<Job> queue_;
  std::deque<Finished> done_;
  std::string working_;        // the file under way, empty when none
  bool dropWorking_ = false;  // Cancel let go of the file under way
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
