#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "platform/sdl/ShrinkingPngReader.h"

namespace platform {

namespace {

// A surface at `scale` of its size, smoothed; nullptr when it cannot be made.
// Pictures of four bytes a pixel shrink as they are (a converted copy of a big
// sheet would cost as much memory again for a moment).
SDL_Surface* Shrunk(SDL_Surface* picture, float scale) {
  SDL_Surface* converted = nullptr;
  if (picture->format->BytesPerPixel != 4) {
    converted = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return nullptr;
  }
  SDL_Surface* source = converted ? converted : picture;
  // At least one pixel each way: a 1000 x 3 picture at 0.1 becomes 100 x 1, as 0.3 rounds to 0.
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->w) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->h) * scale)));
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
  if (small && SDL_SoftStretchLinear(source, nullptr, small, nullptr) != 0) {
    SDL_FreeSurface(small);
    small = nullptr;
  }
  if (converted) SDL_FreeSurface(converted);
  return small;
}

// Whether a picture's header claims no more than any picture of the game has;
// the stream is left at its start. A damaged header must not have gigabytes
// made for it before the decoder finds out. (A file named .png that is no PNG
// passes: the PNG reader refuses it.)
bool WithinLargestSize(SDL_RWops* stream, bool svg) {
  std::string head(svg ? 4096 : 24, '\0');
  head.resize(SDL_RWread(stream, head.data(), 1, head.size()));
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  const auto [w, h] = engine::ImageSize(head, svg);
  if (!svg && w == 0 && h == 0) return true;
  return w > 0 && h > 0 && w <= kLargestPictureSide && h <= kLargestPictureSide;
}

}  // namespace

LoadedPicture LoadPicture(const std::string& file, float scale) {
  LoadedPicture loaded{file};
  // Only a regular file is read: a FIFO in a picture's place would hold the
  // reader for ever. A picture larger than any of the game's is a missing one.
  std::FILE* opened = engine::files::OpenRegular(file);
  if (!opened) return loaded;
  SDL_RWops* stream = SDL_RWFromFP(opened, SDL_TRUE);
  if (!stream) {
    std::fclose(opened);
    return loaded;
  }
  // The game's pictures are PNG and SVG: only their readers see the file.
  const bool svg = engine::files::Extension(file) == "svg";
  if (!WithinLargestSize(stream, svg)) {
    SDL_RWclose(stream);
    return loaded;
  }
  // A PNG shown smaller is shrunk as it is read, so the whole never sits in
  // memory; other pictures are read whole and shrunk after.
  if (scale > 0 && scale < 1) {
    const ShrunkPng png = ReadShrunkPng(file, scale);
    if (png.surface) {
      SDL_RWclose(stream);
      loaded.surface = png.surface;
      loaded.fileWidth = png.fileWidth;
      loaded.fileHeight = png.fileHeight;
      loaded.opaque = png.opaque;
      return loaded;
    }
  }
  // By name, not by content: SDL_image would otherwise find any kind of picture
  // it knows in the bytes, each with sizes of its own to claim.
  SDL_Surface* surface = svg ? IMG_LoadSVG_RW(stream) : IMG_LoadPNG_RW(stream);
  SDL_RWclose(stream);
  if (!surface) return loaded;
  loaded.fileWidth = surface->w;
  loaded.fileHeight = surface->h;
  loaded.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !SDL_HasColorKey(surface);
  if (scale > 0 && scale < 1) {
    if (SDL_Surface* small = Shrunk(surface, scale)) {
      SDL_FreeSurface(surface);
      surface = small;
    }
  }
  loaded.surface = surface;
  return loaded;
}

// The thread starts here and uses the other members at once, so worker_ must stay the last one
// declared.
PictureDecoder::PictureDecoder() : worker_([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Waits out a file being read; its result may still land in done_, so the surfaces are freed
  // only after the join.
  worker_.join();
  for (Finished& finished : done_) SDL_FreeSurface(finished.surface);
}

void PictureDecoder::Request(const std::string& file, float scale) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({file, scale});
  }
  wake_.notify_all();
}

std::optional<PictureDecoder::Finished> PictureDecoder::TakeFinished() {
  std::optional<Finished> taken;
  {
    std::lock_guard lock(mutex_);
    if (done_.empty()) return taken;
    taken = std::move(done_.front());
    done_.pop_front();
  }
  wake_.notify_all();  // room for the next one
  return taken;
}

std::optional<PictureDecoder::Finished> PictureDecoder::Claim(const std::string& file) {
  std::unique_lock lock(mutex_);
  // Taken out before waiting, or the worker would later read a file the caller has already read
  // itself.
  std::erase_if(queue_, [&](const Job& job) { return job.file == file; });
  // Returns at once unless this very file is under way; the wait gives up the lock so that the
  // worker can deliver.
  finished_.wait(lock, [&] { return working_ != file; });
  std::optional<Finished> taken;
  auto it = std::find_if(done_.begin(), done_.end(), [&](const Finished& f) { return f.file == file; });
  if (it == done_.end()) return taken;
  taken = std::move(*it);
  done_.erase(it);
  lock.unlock();
  wake_.notify_all();
  return taken;
}

void PictureDecoder::Cancel(const std::function<bool(const std::string&)>& keep) {
  // An empty `keep` keeps nothing.
  auto kept = [&](const std::string& file) { return keep && keep(file); };
  std::deque<Finished> dropped;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Job& job) { return !kept(job.file); });
    for (auto it = done_.begin(); it != done_.end();) {
      if (kept(it->file)) {
        ++it;
        continue;
      }
      dropped.push_back(std::move(*it));
      it = done_.erase(it);
    }
    // A read cannot be broken off, so it is only marked, and Work frees the result when it ends.
    if (!working_.empty() && !kept(working_)) dropWorking_ = true;
  }
  for (Finished& finished : dropped) SDL_FreeSurface(finished.surface);
  wake_.notify_all();
}

bool PictureDecoder::idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && done_.empty() && working_.empty();
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    // Room is checked before a read starts and only this thread adds to done_, so it never holds
    // more than kMostWaiting: with two waiting a third is read, then the worker sleeps until one
    // is taken. Stopping comes before queued jobs, which are left unread.
    wake_.wait(lock, [&] { return stopping_ || (!queue_.empty() && done_.size() < kMostWaiting); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    working_ = job.file;
    dropWorking_ = false;
    lock.unlock();

    // Read without the lock, so requests and pickups in the drawing thread don't wait for a
    // decode.
    Finished finished = LoadPicture(job.file, job.scale);

    lock.lock();
    // Clearing the name and storing the result happen under one lock, so a woken Claim finds the
    // picture in done_ unless Cancel dropped it.
    working_.clear();
    if (!dropWorking_) done_.push_back(std::move(finished));
    else if (finished.surface) SDL_FreeSurface(finished.surface);
    finished_.notify_all();
  }
}

}  // namespace platform
