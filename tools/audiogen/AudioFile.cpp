/*
 * Writes clips as .wav or .ogg and reads both back as floats. The writeAudio that takes a Master
 * callback does the steering: for .ogg it encodes a mastered clip to a trial file, decodes it with
 * readAudio, measures it and asks for a new master until peak and loudness fit or five attempts
 * are used. The other writeAudio wraps a finished buffer as such a callback. writeWav and writeOgg
 * fill a .part file beside the target, which commit renames into place, so an error halfway does
 * not leave a broken file under the final name.
 */
#include "audiogen/AudioFile.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "audiogen/Loudness.h"
#include "audiogen/Mastering.h"

namespace audiogen {

namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Low byte first, as RIFF wants, whatever the machine's own order: 0x1234 is written as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    const char c = static_cast<char>((v >> (8 * i)) & 0xff);
    out.write(&c, 1);
  }
}

// Clamping comes first because a sample beyond full scale would not fit in 16 bits. Both ends
// scale by 32767, so -1 becomes -32767.
std::int16_t toPcm16(float s) {
  const float clamped = std::clamp(s, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

// The callers close their stream before this, so all the data is in the file when it gets its
// name. If the rename fails the temporary file is removed, and the error names the target.
void commit(const std::string& temp, const std::string& path) {
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw std::runtime_error("cannot write " + path);
  }
}

// Owns the encoder state so every exit path releases it.
struct VorbisEncoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once the stream, block and dsp states are all initialised; if the encoder refuses the
  // format before that, the destructor must not clear them.
  bool started = false;

  VorbisEncoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Goes in reverse order of setup: the block was made from the dsp state, and that from `info`,
  // so `info` goes last.
  ~VorbisEncoder() {
    if (started) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

void writePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

// Each call limits a fresh copy, so a later attempt starts from the untouched clip and not from
// one limited before. The boost can be ignored because without a loudness meter it stays 0.
void writeAudio(const AudioBuffer& audio, const std::string& path, float quality) {
  writeAudio(
      [&audio](double ceilingDb, double) {
        AudioBuffer held = audio;
        limitTruePeak(held, ceilingDb, false);
        return held;
      },
      nullptr, path, quality);
}

void writeAudio(const Master& master, Meter loudness, const std::string& path, float quality) {
  if (endsWith(path, ".wav")) {
    writeWav(master(kLimiterCeilingDb, 0.0), path);
  } else if (endsWith(path, ".ogg")) {
    // Lossy coding rings around sharp transients (a whip crack) and can push a
    // true peak that was under the ceiling past it; at low rates it also drops the
    // top octave, and with it some loudness of a bright clip. Decode what was
    // written and master again with the peaks held lower or the level raised by
    // what was lost: only the transients give way, not the loudness.
    const std::string trial = path + ".trial.ogg";
    double ceiling = kLimiterCeilingDb, boost = 0.0, aim = 0.0;
    for (int attempt = 0;; ++attempt) {
      const AudioBuffer clip = master(ceiling, boost);
      // The aim is measured once, on the first master without boost; measuring it again would
      // chase the boosted level.
      if (attempt == 0 && loudness) aim = loudness(clip);
      writeOgg(clip, trial, quality);
      const AudioBuffer decoded = readAudio(trial);
      const double over = truePeakDb(decoded) - kCeilingDbTp;
      const double lost = loudness ? aim - loudness(decoded) : 0.0;
      // The fifth attempt is kept whatever it measures, which bounds the loop. Otherwise both
      // corrections add up: a peak 0.3 dB over lowers the ceiling by 0.4, and a clip that came
      // back 0.5 too quiet raises the boost by 0.5, while one too loud lowers it.
      if ((over <= 0.0 && std::abs(lost) < 0.2) || attempt == 4) break;
      if (over > 0.0) ceiling -= over + 0.1;
      boost += lost;
    }
    std::filesystem::rename(trial, path);
  } else {
    throw std::runtime_error("output must end in .ogg or .wav: " + path);
  }
}

void writeWav(const AudioBuffer& audio, const std::string& path) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary);
    if (!out) throw std::runtime_error("cannot create " + temp);
    const auto channels = static_cast<std::uint16_t>(audio.channels);
    const auto bytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 bytes of header and then the samples. One second
    // of stereo at 44100 Hz has 176400 bytes of data, so 176436 goes here.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(audio.rate));
    put32(out, static_cast<std::uint32_t>(audio.rate) * channels * 2u);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float s : audio.samples) put16(out, static_cast<std::uint16_t>(toPcm16(s)));
    if (!out) throw std::runtime_error("cannot write " + temp);
  }
  commit(temp, path);
}

void writeOgg(const AudioBuffer& audio, const std::string& path, float quality) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary);
    if (!out) throw std::runtime_error("cannot create " + temp);
    VorbisEncoder enc;
    if (vorbis_encode_init_vbr(&enc.info, audio.channels, audio.rate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(audio.channels) + " channels at " +
                               std::to_string(audio.rate) + " Hz");
    }
    vorbis_comment_add_tag(&enc.comment, "ENCODER", "brawnelle-audiogen");
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, 0x42726177);  // a fixed serial keeps builds byte-identical
    enc.started = true;

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &comments);
    ogg_stream_packetin(&enc.stream, &codebooks);
    // Flushing ends the page after the three header packets, because Vorbis audio has to begin on
    // a fresh page.
    writePages(enc.stream, out, true);

    const std::size_t channels = static_cast<std::size_t>(audio.channels);
    const std::size_t frames = audio.frames();
    const std::size_t chunk = 4096;
    std::size_t done = 0;
    for (;;) {
      const std::size_t n = std::min(chunk, frames - done);
      // Nothing left means the last pass, which still runs the block loop below to drain the
      // encoder before it breaks. An empty clip goes straight there.
      if (n == 0) {
        vorbis_analysis_wrote(&enc.dsp, 0);  // marks the end of the stream
      } else {
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
          // The encoder wants one array per channel, the clip is interleaved: frame 5 of channel 1
          // in stereo is sample 11.
          for (std::size_t c = 0; c < channels; ++c) buffer[c][i] = audio.samples[(done + i) * channels + c];
        }
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        done += n;
      }
      // The encoder holds samples back until it can form a block, so one chunk may give no block
      // or several.
      while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
        vorbis_analysis(&enc.block, nullptr);
        vorbis_bitrate_addblock(&enc.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
          ogg_stream_packetin(&enc.stream, &packet);
          writePages(enc.stream, out, false);
        }
      }
      if (n == 0) break;
    }
    writePages(enc.stream, out, true);
    if (!out) throw std::runtime_error("cannot write " + temp);
  }
  commit(temp, path);
}

AudioBuffer readAudio(const std::string& path) {
  AudioBuffer audio;
  if (endsWith(path, ".ogg")) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot decode " + path);
    const vorbis_info* info = ov_info(&file, -1);
    audio.rate = static_cast<int>(info->rate);
    audio.channels = info->channels;
    int section = 0;
    for (;;) {
      float** pcm = nullptr;
      long n = ov_read_float(&file, &pcm, 4096, &section);
      // Any decoding error, a gap in the data included, ends the read. The handle has no owner to
      // release it, so it is cleared by hand before the throw.
      if (n < 0) {
        ov_clear(&file);
        throw std::runtime_error("corrupt Vorbis data in " + path);
      }
      if (n == 0) break;
      for (long i = 0; i < n; ++i) {
        for (int c = 0; c < audio.channels; ++c) audio.samples.push_back(pcm[c][i]);
      }
    }
    ov_clear(&file);
    return audio;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return static_cast<std::size_t>(u16(at)) | static_cast<std::size_t>(u16(at + 2)) << 16; };
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") throw std::runtime_error("not a WAV file: " + path);
  // Skips "RIFF", the size and "WAVE" to reach the first chunk. The offsets below count from the
  // chunk's start, with its 8 bytes of name and size.
  std::size_t pos = 12;
  unsigned bits = 0;
  while (pos + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.begin() + static_cast<std::ptrdiff_t>(pos) + 4);
    const std::size_t size = u32(pos + 4);
    if (id == "fmt ") {
      audio.channels = static_cast<int>(u16(pos + 10));
      audio.rate = static_cast<int>(u32(pos + 12));
      bits = u16(pos + 22);
    } else if (id == "data") {
      // `bits` is still 0 if no format chunk came first, so that order is refused here too.
      if (bits != 16) throw std::runtime_error("only 16-bit WAV is read: " + path);
      // A size that runs past the end of the file is cut to what is there, and an odd last byte is
      // dropped.
      const std::size_t end = std::min(bytes.size(), pos + 8 + size);
      for (std::size_t at = pos + 8; at + 1 < end; at += 2) {
        audio.samples.push_back(static_cast<float>(static_cast<std::int16_t>(u16(at))) / 32768.0f);
      }
      return audio;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  throw std::runtime_error("no audio data in " + path);
}

}  // namespace audiogen
