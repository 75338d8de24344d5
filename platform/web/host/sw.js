// Keeps the game for offline play: the page, its code and the module when it is
// installed, every file the game fetches as it is fetched, and the rest of the
// game when the page asks (once its menu is up). A new build is a new cache; the
// old one goes when the new worker takes over.

const VERSION = '__VERSION__';
const CACHE = `brawnelle-${VERSION}`;
const SHELL = __SHELL__;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(SHELL)).then(() => self.skipWaiting()));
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
    if (response.ok) await cache.put(url.href, response.clone());
    return response;
  }));
});

// The rest of the game, one file at a time so the player's own fetches come first.
self.addEventListener('message', event => {
  const urls = event.data?.cacheAll;
  if (!Array.isArray(urls)) return;
  event.waitUntil(caches.open(CACHE).then(async cache => {
    for (const url of urls) {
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
