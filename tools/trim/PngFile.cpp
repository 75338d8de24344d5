/*
 * Reads PNG files into 8-bit RGBA pictures and writes them back, keeping a trimmed picture's place
 * in its larger frame in two chunks: the offset and the page size. ReadPng lets Decode drive
 * libpng, which calls ReadPageChunk for the page chunk; the picture gets its frame only when both
 * chunks are present and fit it. WritePng has Encode store the same pair. WritePng and CopyFile
 * work under a temporary name and rename the result into place.
 */
#include "tools/trim/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace trim {

namespace {

// Four letters and the closing zero, the five-byte form in which libpng takes chunk names.
constexpr png_byte kPageChunk[5] = "vpAg";

// The frame chunks as they are read, kept until both are known.
struct FrameChunks {
  bool page = false;
  png_uint_32 width = 0, height = 0;
};

uint32_t BigEndian32(const png_byte* p) {
  // Each byte is widened before the shift, since a promoted int would overflow for a first byte of
  // 128 or more. Bytes 0, 0, 2, 88 give 2 * 256 + 88 = 600.
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void PutBigEndian32(png_byte* p, uint32_t v) {
  p[0] = png_byte(v >> 24), p[1] = png_byte(v >> 16), p[2] = png_byte(v >> 8), p[3] = png_byte(v);
}

// libpng hands over the chunks it does not know itself: the page's size is one.
int ReadPageChunk(png_structp png, png_unknown_chunkp chunk) {
  auto* frame = static_cast<FrameChunks*>(png_get_user_chunk_ptr(png));
  if (std::memcmp(chunk->name, kPageChunk, 4) != 0) return 0;  // not ours: libpng's default
  if (chunk->size == 9 && chunk->data[8] == 0) {              // in pixels
    frame->page = true;
    frame->width = BigEndian32(chunk->data);
    frame->height = BigEndian32(chunk->data + 4);
  }
  // Nonzero tells libpng the chunk is dealt with. One of another size or unit is thus swallowed
  // and leaves page false.
  return 1;
}

struct File {
  std::FILE* handle;
  explicit File(const std::string& name, const char* mode) : handle(std::fopen(name.c_str(), mode)) {}
  ~File() {
    if (handle) std::fclose(handle);
  }
};

// Reads into `picture` (sized before libpng may jump out); false on any fault.
bool Decode(std::FILE* in, Picture& picture, std::vector<png_bytep>& rows, FrameChunks& frame) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, which skips destructors. The picture, rows and
  // frame therefore belong to the caller, and png and info are not reassigned after this point.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, in);
  png_set_read_user_chunk_fn(png, &frame, ReadPageChunk);
  png_read_info(png, info);
  // Whatever the file holds becomes 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Only images without alpha get this channel, filled as opaque.
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the requested conversions to info, so the row size checked next is that of the
  // converted pixels.
  png_read_update_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Limits each side to 32768 and confirms four bytes per pixel: a row 600 wide must take 2400.
  if (w == 0 || h == 0 || w > 1 << 15 || h > 1 << 15 || png_get_rowbytes(png, info) != size_t(w) * 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_int_32 offsetX = 0, offsetY = 0;
  int unit = 0;
  const bool offset = png_get_oFFs(png, info, &offsetX, &offsetY, &unit) != 0 && unit == PNG_OFFSET_PIXEL;
  picture = Picture(static_cast<int>(w), static_cast<int>(h));
  rows.resize(h);
  // libpng decodes straight into the picture through these pointers, so its storage must stay put
  // until the read is over.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = picture.At(0, static_cast<int>(y));
  png_read_image(png, rows.data());
  // Also reads the chunks behind the pixels, so a page chunk there is known before the frame is
  // tested.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  // A frame that does not hold the picture is no frame.
  if (offset && frame.page && offsetX >= 0 && offsetY >= 0 && int64_t(offsetX) + w <= frame.width &&
      int64_t(offsetY) + h <= frame.height && frame.width <= 1 << 15 && frame.height <= 1 << 15) {
    // An offset of 20 with a width of 100 needs a frame at least 120 wide. The 64-bit sums cannot
    // wrap for huge offsets.
    picture.offsetX = offsetX;
    picture.offsetY = offsetY;
    picture.frameW = static_cast<int>(frame.width);
    picture.frameH = static_cast<int>(frame.height);
  }
  return true;
}

bool Encode(std::FILE* out, const Picture& picture, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.w), static_cast<png_uint_32>(picture.h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The ninth byte stays zero, the pixel unit that ReadPageChunk expects.
  png_byte page[9] = {};
  png_unknown_chunk chunk{};
  if (picture.trimmed()) {
    png_set_oFFs(png, info, picture.offsetX, picture.offsetY, PNG_OFFSET_PIXEL);
    PutBigEndian32(page, static_cast<uint32_t>(picture.frameW));
    PutBigEndian32(page + 4, static_cast<uint32_t>(picture.frameH));
    std::memcpy(chunk.name, kPageChunk, 5);
    chunk.data = page;
    chunk.size = sizeof page;
    chunk.location = PNG_HAVE_IHDR;  // before the pixels, where readers of the header find it
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, kPageChunk, 1);
    png_set_unknown_chunks(png, info, &chunk, 1);
  }
  png_write_info(png, info);
  // The cast only satisfies libpng's signature: writing does not change the rows.
  for (int y = 0; y < picture.h; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(picture.At(0, y));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<Picture> ReadPng(const std::string& file) {
  File in(file, "rb");
  if (!in.handle) return std::nullopt;
  Picture picture;
  std::vector<png_bytep> rows;
  FrameChunks frame;
  if (!Decode(in.handle, picture, rows, frame)) return std::nullopt;
  return picture;
}

bool WritePng(const std::string& file, const Picture& picture) {
  const std::string temporary = file + ".tmp";
  std::vector<png_bytep> rows(static_cast<size_t>(picture.h));
  bool written = false;
  {
    File out(temporary, "wb");
    written = out.handle && Encode(out.handle, picture, rows);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It must also
    // come before the rename.
    if (out.handle && std::fclose(out.handle) != 0) written = false;
    // Keeps the destructor from closing the handle again.
    out.handle = nullptr;
  }
  std::error_code ec;
  if (written) std::filesystem::rename(temporary, file, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  // Copying a file onto itself is already done. Any error from this test is replaced by the result
  // of copy_file.
  if (std::filesystem::equivalent(from, to, ec)) return true;
  const std::string temporary = to + ".tmp";
  std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) std::filesystem::rename(temporary, to, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

}  // namespace trim
