// SPDX-License-Identifier: GPL-3.0-or-later
// The page's offline copy: every file of this build is kept on install, and served from the
// copy first, so the game starts again without a network. A new build has a new version (the
// hash of its files), whose install replaces the old copy.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'laserline-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('laserline-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    // The page itself is looked up without its address's flags (?autoplay and the like).
    cache.match(event.request, { ignoreSearch: url.pathname.endsWith('/') || url.pathname.endsWith('.html') })
      .then((kept) => kept || fetch(event.request))));
});
