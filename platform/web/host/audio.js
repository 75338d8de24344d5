// Sound through WebAudio. Effects are decoded once per scene and played through
// one gain, the listener volume; the music streams through a media element from
// its address (it starts once enough has come), and is spared from the listener
// volume as on the desktop. Browsers start sound only in an event that carries
// the player's activation (a finger lifted, a click, a key): until then effects
// are dropped and the music waits.

export class Sound {
  // files: { fetch(path) -> Promise<Uint8Array|null>, url(path) -> string }
  constructor(files) {
    this.files = files;
    this.context = null;
    this.listener = null;
    this.listenerVolume = 1;
    this.buffers = new Map();    // file -> Promise<AudioBuffer|null>, this scene's
    this.voices = new Map();     // voice -> { source, gain } | { music: HTMLAudioElement }
    this.paused = false;
    this.closed = false;
    // The music starts loading once this is done: on a slow link the files a scene
    // waits for come first, and the music streams after them.
    this.musicWaits = Promise.resolve();
  }

  // The context is made only in an event the browser lets start sound, so once
  // there it runs (or is about to: an effect played before its resume is done
  // starts with it, the click of the very tap that unlocked).
  get unlocked() { return this.context !== null && !this.closed; }

  // Called from events that carry the player's activation: sound may start.
  unlock() {
    if (this.closed) return;
    if (!this.context) {
      try {
        this.context = new AudioContext();
      } catch {
        return;  // refused after all: the next gesture tries again
      }
      this.listener = this.context.createGain();
      this.listener.gain.value = this.listenerVolume;
      this.listener.connect(this.context.destination);
    }
    if (!this.paused) this.context.resume().catch(() => {});
    for (const voice of this.voices.values()) if (voice.music?.src && voice.music.paused && !this.paused) voice.music.play().catch(() => {});
  }

  // A new scene: its effects are decoded as they are first played.
  newScene() { this.buffers.clear(); }

  play(voice, file, volume, loop, music) {
    this.stop(voice);
    if (this.closed) return;
    const path = file.replace(/^\/assets\//, '');
    if (music) {
      const element = new Audio();
      element.loop = loop;
      element.volume = clamp01(volume);
      const entry = { music: element };
      this.voices.set(voice, entry);
      this.musicWaits.then(() => {
        if (this.voices.get(voice) !== entry) return;  // stopped meanwhile
        element.src = this.files.url(path);
        if (!this.paused) element.play().catch(() => {});  // before the first tap: at unlock
      });
      return;
    }
    if (!this.unlocked) return;
    const entry = { source: null, gain: this.context.createGain(), stopped: false };
    entry.gain.gain.value = clamp01(volume);
    entry.gain.connect(this.listener);
    this.voices.set(voice, entry);
    this.decode(path).then(buffer => {
      if (!buffer || entry.stopped) return;
      entry.source = this.context.createBufferSource();
      entry.source.buffer = buffer;
      entry.source.loop = loop;
      entry.source.connect(entry.gain);
      entry.source.start();
    });
  }

  decode(path) {
    if (!this.buffers.has(path)) {
      this.buffers.set(path, this.files.fetch(path)
        .then(bytes => (bytes ? this.context.decodeAudioData(bytes.slice().buffer) : null))
        .catch(() => null));
    }
    return this.buffers.get(path);
  }

  stop(voice) {
    const entry = this.voices.get(voice);
    if (!entry) return;
    this.voices.delete(voice);
    if (entry.music) {
      entry.music.pause();
      entry.music.removeAttribute('src');
      return;
    }
    entry.stopped = true;
    try { entry.source?.stop(); } catch { /* already ended */ }
    entry.gain.disconnect();
  }

  volume(voice, volume) {
    const entry = this.voices.get(voice);
    if (entry?.music) entry.music.volume = clamp01(volume);
    else if (entry) entry.gain.gain.value = clamp01(volume);
  }

  setListenerVolume(volume) {
    this.listenerVolume = clamp01(volume);
    if (this.listener) this.listener.gain.value = this.listenerVolume;
  }

  // The page is hidden: nothing plays until it is shown again.
  pause(paused) {
    if (this.closed) return;
    this.paused = paused;
    for (const voice of this.voices.values()) {
      if (!voice.music?.src) continue;
      if (paused) voice.music.pause();
      else voice.music.play().catch(() => {});
    }
    if (this.context) (paused ? this.context.suspend() : this.context.resume()).catch(() => {});
  }

  // The game has quit: every voice stops and nothing plays again in this page.
  close() {
    for (const voice of [...this.voices.keys()]) this.stop(voice);
    this.closed = true;
    this.context?.close().catch(() => {});
  }
}

function clamp01(v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
