#pragma once
// Reading and writing clips: 16-bit PCM WAV and Ogg Vorbis. Writers go through a
// temporary file and rename it, so an interrupted build never leaves a half clip
// that looks up to date.

#include <functional>
#include <string>

#include "audiogen/AudioBuffer.h"

namespace audiogen {

// Gives the finished clip with its peaks held at a limiter ceiling and its loudness
// raised by `boostLu` over its target (to make up what lossy coding takes).
using Master = std::function<AudioBuffer(double limiterCeilingDb, double boostLu)>;
using Meter = double (*)(const AudioBuffer&);

// Chooses the format by the extension (.ogg or .wav). `quality` is the Vorbis VBR
// quality, -0.1 .. 1. An .ogg is decoded again after writing; where lossy coding
// pushed the true peak past the ceiling (kCeilingDbTp) or took loudness away, as
// `loudness` measures it, the clip is mastered again with the limiter that much
// lower or the level that much higher and encoded again: what the game decodes
// stays under the ceiling at the loudness it was mastered for. Throws
// std::runtime_error on failure.
void writeAudio(const Master& master, Meter loudness, const std::string& path, float quality);

// The same for a finished clip, whose peaks alone are held lower if need be.
void writeAudio(const AudioBuffer& audio, const std::string& path, float quality);

void writeWav(const AudioBuffer& audio, const std::string& path);
void writeOgg(const AudioBuffer& audio, const std::string& path, float quality);

// Decodes a .ogg or .wav file to floats.
AudioBuffer readAudio(const std::string& path);

}  // namespace audiogen
