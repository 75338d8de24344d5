#include "platform/sdl/ShrinkingPngReader.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Files.h"

namespace platform {

namespace {

// Where a run of the file's pixels along one axis lands in the smaller picture:
// each file pixel covers at most two target pixels (the scale is below 1).
struct Span {
  int first = 0;      // the target pixel it starts in
  float share = 1;    // how much of it falls there; the rest goes to first + 1
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<size_t>(from));
  const double step = static_cast<double>(to) / from;  // target pixels per file pixel
  for (int i = 0; i < from; ++i) {
    const double start = i * step, end = (i + 1) * step;
    const int first = std::min(to - 1, static_cast<int>(start));
    const double split = std::min(end, static_cast<double>(first + 1));
    spans[static_cast<size_t>(i)] = {first, first + 1 >= to ? 1.0f : static_cast<float>((split - start) / step)};
  }
  return spans;
}

// Sums of opacity-weighted colour and of weight for one row of the target.
struct RowSums {
  std::vector<float> values;  // b*a, g*a, r*a, a per pixel (by coverage)
  std::vector<float> weight;  // coverage per pixel

  explicit RowSums(int width) : values(static_cast<size_t>(width) * 4), weight(static_cast<size_t>(width)) {}
  void Clear() {
    std::fill(values.begin(), values.end(), 0.0f);
    std::fill(weight.begin(), weight.end(), 0.0f);
  }
  void Add(const png_byte* row, const std::vector<Span>& columns, float rowShare) {
    for (size_t x = 0; x < columns.size(); ++x) {
      const png_byte* p = row + x * 4;
      const float a = p[3];
      const Span& c = columns[x];
      for (int side = 0; side < 2; ++side) {
        const float w = rowShare * (side == 0 ? c.share : 1 - c.share);
        if (w <= 0) continue;
        const size_t t = static_cast<size_t>(c.first + side);
        float* v = &values[t * 4];
        v[0] += w * a * p[0];
        v[1] += w * a * p[1];
        v[2] += w * a * p[2];
        v[3] += w * a;
        weight[t] += w;
      }
    }
  }
  void Write(Uint8* out) const {
    for (size_t t = 0; t < weight.size(); ++t, out += 4) {
      const float* v = &values[t * 4];
      const float alpha = weight[t] > 0 ? v[3] / weight[t] : 0;
      for (int k = 0; k < 3; ++k) out[k] = v[3] > 0 ? static_cast<Uint8>(std::lround(std::clamp(v[k] / v[3], 0.0f, 255.0f))) : 0;
      out[3] = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 255.0f)));
    }
  }
};

// What the reading needs after libpng jumps back on an error: kept out of the
// jumping function's own variables, since the jump runs no destructor (the
// buffers of a picture cut short would be lost).
struct Reading {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<png_byte> row;
  std::vector<Span> columns, rows;
  std::optional<RowSums> current, next;
  ~Reading() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
};

// libpng's own handlers would write to stderr; a picture that cannot be read
// this way is read the ordinary way, which says what is wrong with it.
void Quietly(png_structp, png_const_charp) {}
[[noreturn]] void GiveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool ReadRows(Reading& r, float scale, ShrunkPng& out) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_init_io(r.png, r.file);
  png_read_info(r.png, r.info);
  if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) return false;
  const png_uint_32 fileW = png_get_image_width(r.png, r.info), fileH = png_get_image_height(r.png, r.info);
  // The rows and the smaller picture are made for this size: a damaged header
  // must not ask for gigabytes.
  if (fileW == 0 || fileH == 0 || fileW > kLargestPictureSide || fileH > kLargestPictureSide) return false;
  const int w = static_cast<int>(fileW), h = static_cast<int>(fileH);
  const int type = png_get_color_type(r.png, r.info);
  const bool keyed = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
  out.fileWidth = w;
  out.fileHeight = h;
  out.opaque = !(type & PNG_COLOR_MASK_ALPHA) && !keyed;
  // Every kind of PNG becomes 8-bit blue, green, red, alpha: ARGB8888 here.
  png_set_expand(r.png);
  png_set_strip_16(r.png);
  png_set_gray_to_rgb(r.png);
  png_set_bgr(r.png);
  png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(r.png, r.info);
  if (png_get_rowbytes(r.png, r.info) != static_cast<size_t>(w) * 4) return false;

  const int tw = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * scale)));
  const int th = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * scale)));
  r.surface = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!r.surface) return false;
  r.columns = Spans(w, tw);
  r.rows = Spans(h, th);
  r.row.resize(static_cast<size_t>(w) * 4);
  r.current.emplace(tw);
  r.next.emplace(tw);
  RowSums& current = *r.current;
  RowSums& next = *r.next;
  int at = 0;  // the target row `current` sums
  auto emit = [&] {
    current.Write(static_cast<Uint8*>(r.surface->pixels) + static_cast<size_t>(at) * static_cast<size_t>(r.surface->pitch));
    std::swap(current, next);
    next.Clear();
    ++at;
  };
  for (int y = 0; y < h; ++y) {
    png_read_row(r.png, r.row.data(), nullptr);
    const Span& span = r.rows[static_cast<size_t>(y)];
    while (at < span.first) emit();
    current.Add(r.row.data(), r.columns, span.share);
    if (span.share < 1) next.Add(r.row.data(), r.columns, 1 - span.share);
  }
  while (at < th) emit();
  png_read_end(r.png, nullptr);
  return true;
}

}  // namespace

ShrunkPng ReadShrunkPng(const std::string& file, float scale) {
  ShrunkPng out;
  if (!(scale > 0 && scale < 1)) return out;
  Reading r;
  r.file = engine::files::OpenRegular(file);
  if (!r.file) return out;
  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, r.file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0)
    return out;
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Quietly);
  if (!r.png) return out;
  r.info = png_create_info_struct(r.png);
  if (!r.info) return out;
  png_set_sig_bytes(r.png, 8);
  if (ReadRows(r, scale, out)) {
    out.surface = r.surface;
  } else if (r.surface) {
    SDL_FreeSurface(r.surface);
  }
  return out;
}

}  // namespace platform
