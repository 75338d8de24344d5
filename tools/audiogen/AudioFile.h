#pragma once
// Reading and writing clips: 16-bit PCM WAV and Ogg Vorbis. Writers go through a
// temporary file and rename it, so an interrupted build never leaves a half clip
// that looks up to date.

#include <string>

#include "audiogen/AudioBuffer.h"

namespace audiogen {

// Chooses the format by the extension (.ogg or .wav). `quality` is the Vorbis VBR
// quality, -0.1 .. 1. An .ogg is decoded again after writing and, where lossy coding
// pushed a sample past -0.5 dBFS, re-encoded that much quieter, so what the game
// decodes never clips. Throws std::runtime_error on failure.
void writeAudio(const AudioBuffer& audio, const std::string& path, float quality);

void writeWav(const AudioBuffer& audio, const std::string& path);
void writeOgg(const AudioBuffer& audio, const std::string& path, float quality);

// Decodes a .ogg or .wav file to floats.
AudioBuffer readAudio(const std::string& path);

}  // namespace audiogen
