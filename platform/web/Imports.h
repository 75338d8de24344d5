#pragma once
// What the browser host gives the game, beside WASI (files, clock, output): the
// whole list of functions the module imports from the module "brawnelle". Each
// string is a pointer and a length in bytes of UTF-8 in the module's memory.
//
//   text_width(text, size, bold)          width of one line of text in font pixels
//   line_skip(size, bold)                 distance between two lines in font pixels
//   sound_play(voice, file, volume, loop, music)
//   sound_stop(voice)
//   sound_volume(voice, volume)
//   listener_volume(volume)               every sound but the music
//   prefs_read(buffer, capacity)          all preferences as "key<TAB>type<TAB>value"
//                                         lines; the length, which may pass capacity
//   pref_write(key, line)                 one preference's line, stored atomically;
//                                         1 when stored, 0 when the browser refused it
//   open_url(url)                         a link the host has allowed, in a new tab
//   share(text)                           the clipboard, then the share sheet if any
//   vibrate()
//   quit()

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::web {

#if defined(__wasm__)
#define BRAWNELLE_IMPORT(name) __attribute__((import_module("brawnelle"), import_name(#name)))
#else
#define BRAWNELLE_IMPORT(name)
#endif

extern "C" {
BRAWNELLE_IMPORT(text_width) float brawnelle_text_width(const char* text, size_t length, int size, int bold);
BRAWNELLE_IMPORT(line_skip) float brawnelle_line_skip(int size, int bold);
BRAWNELLE_IMPORT(sound_play)
void brawnelle_sound_play(int voice, const char* file, size_t length, float volume, int loop, int music);
BRAWNELLE_IMPORT(sound_stop) void brawnelle_sound_stop(int voice);
BRAWNELLE_IMPORT(sound_volume) void brawnelle_sound_volume(int voice, float volume);
BRAWNELLE_IMPORT(listener_volume) void brawnelle_listener_volume(float volume);
BRAWNELLE_IMPORT(prefs_read) size_t brawnelle_prefs_read(char* buffer, size_t capacity);
BRAWNELLE_IMPORT(pref_write)
int brawnelle_pref_write(const char* key, size_t keyLength, const char* line, size_t lineLength);
BRAWNELLE_IMPORT(open_url) void brawnelle_open_url(const char* url, size_t length);
BRAWNELLE_IMPORT(share) void brawnelle_share(const char* text, size_t length);
BRAWNELLE_IMPORT(vibrate) void brawnelle_vibrate();
BRAWNELLE_IMPORT(quit) void brawnelle_quit();
}

#undef BRAWNELLE_IMPORT

}  // namespace platform::web
