// Keeps the game for offline play: the page, its code and the menu's files when
// it is installed, every file the game fetches as it is fetched, and the rest of
// the game when the page asks, in the order it names (the order of play).
//
// A build is a cache of its own, named by the version, a hash of every file's
// contents. A new build's worker installs beside the running one, taking over
// from the old cache each file whose contents it still has, and waits: the page
// lets it take over at the menu (the player taps Reload), never under a running
// game; the browser lets it once no page of the old build is open. The old cache
// goes when it has taken over.

const VERSION = '__VERSION__';
const CACHE = `brawnelle-${VERSION}`;
const SHELL = __SHELL__;
const MANIFEST = 'assets.json';

// The files of an older build's cache whose contents this build has unchanged
// (the same hash in both manifests), copied into this build's cache.
async function keepUnchanged(cache, manifest) {
  for (const name of await caches.keys()) {
    if (!name.startsWith('brawnelle-') || name === CACHE) continue;
    const old = await caches.open(name);
    const oldManifest = await old.match(new URL(MANIFEST, self.registration.scope).href).then(r => r?.json()).catch(() => null);
    if (!oldManifest) continue;
    for (const [path, entry] of Object.entries(manifest.files)) {
      if (oldManifest.files[path]?.hash !== entry.hash) continue;
      const url = new URL('assets/' + path.split('/').map(encodeURIComponent).join('/'), self.registration.scope).href;
      if (await cache.match(url)) continue;
      const response = await old.match(url);
      if (response) await cache.put(url, response);
    }
  }
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const response = await fetch(MANIFEST, { cache: 'no-cache' });
    const manifest = await response.clone().json();
    await cache.put(new URL(MANIFEST, self.registration.scope).href, response);
    await keepUnchanged(cache, manifest);
    const missing = [];
    for (const url of SHELL) if (!(await cache.match(url))) missing.push(url);
    await cache.addAll(missing.map(url => new Request(url, { cache: 'no-cache' })));
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith('brawnelle-') && name !== CACHE).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Cache first: a cached file never changes within one build.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (a language to try, say): one copy serves all.
  const url = new URL(request.url);
  url.search = '';
  event.respondWith(caches.open(CACHE).then(async cache => {
    const cached = await cache.match(url.href);
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && response.status === 200) await cache.put(url.href, response.clone());
    return response;
  }));
});

self.addEventListener('message', event => {
  // The page is at its menu, or starting afresh: this build may take over.
  if (event.data?.takeOver) {
    self.skipWaiting();
    return;
  }
  // The rest of the game, one file at a time so the player's own fetches come first.
  const urls = event.data?.cacheAll;
  if (!Array.isArray(urls)) return;
  event.waitUntil(caches.open(CACHE).then(async cache => {
    for (const url of urls) {
      // A newer build is on its way: it takes over and carries on from its page.
      if (self.registration.installing || self.registration.waiting) return;
      if (await cache.match(url)) continue;
      try {
        const response = await fetch(url);
        if (response.ok) await cache.put(url, response);
      } catch {
        return;  // offline again: the next visit carries on
      }
    }
  }));
});
