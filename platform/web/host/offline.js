// The game kept for offline play, from the page's side: the service worker
// (sw.js), a new build waiting until the player takes it at the menu (or every
// page of the old build has gone), the rest of the game fetched in the order of
// play (asked first on a slow or metered link), and storage the browser keeps
// once the game is installed.

const SLOW_LINKS = new Set(['slow-2g', '2g', '3g']);
const INSTALLED = '(display-mode: standalone), (display-mode: fullscreen), (display-mode: minimal-ui)';

let takingOver = false;
navigator.serviceWorker?.addEventListener('controllerchange', () => {
  if (takingOver) location.reload();  // the new build's page, files and cache together
});

function takeOver(registration) {
  takingOver = true;
  registration.waiting.postMessage({ takeOver: true });
}

export class OfflineGame {
  // urls: every file of the game in the order of play; bytes: their sum.
  constructor({ urls, bytes, notices }) {
    this.urls = urls;
    this.bytes = bytes;
    this.notices = notices;
    this.registration = null;
    this.atTheMenu = false;
  }

  // The menu is up: the worker is registered (or checked for a new build) and
  // the rest of the game comes; a new build that waits is offered.
  async atMenu() {
    this.atTheMenu = true;
    if (!('serviceWorker' in navigator)) return;
    if (!this.registration) {
      this.registration = await navigator.serviceWorker.register('sw.js').catch(() => null);
      if (!this.registration) return;
      this.registration.addEventListener('updatefound', () => {
        const worker = this.registration.installing;
        worker?.addEventListener('statechange', () => this.offerUpdate());
      });
      this.fetchTheRest();
      this.keepStorage();
    } else {
      this.registration.update().catch(() => {});
    }
    this.offerUpdate();
  }

  leftMenu() {
    this.atTheMenu = false;
    this.notices.hide('update');
  }

  offerUpdate() {
    const registration = this.registration;
    if (!this.atTheMenu || !registration?.waiting || !navigator.serviceWorker.controller || this.notices.shown('update')) return;
    this.notices.show('update', this.notices.texts.update, [['reload', () => takeOver(registration)]]);
  }

  // Without asking on a fast link; on a slow or metered one the player decides.
  fetchTheRest() {
    const connection = navigator.connection;
    const start = () => navigator.serviceWorker.ready.then(registration => registration.active?.postMessage({ cacheAll: this.urls }));
    if (!connection?.saveData && !SLOW_LINKS.has(connection?.effectiveType)) {
      start();
      return;
    }
    const megabytes = Math.max(1, Math.round(this.bytes / 1e6));
    this.notices.show('download', this.notices.texts.download(megabytes), [['yes', start], ['no', () => {}]]);
  }

  // Installed, the game asks once that the browser keep its files under storage
  // pressure.
  keepStorage() {
    const ask = () => navigator.storage?.persisted?.().then(kept => kept || navigator.storage.persist()).catch(() => {});
    if (matchMedia(INSTALLED).matches) ask();
    else window.addEventListener('appinstalled', ask, { once: true });
  }
}
