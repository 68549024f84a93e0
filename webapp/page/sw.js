// The offline copy of the game: every file of one build, kept together in one cache named
// after the build. A newer build fills a cache of its own and takes over only when no page
// runs the old one, so old and new files never mix.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'cakecafe-' + BUILD;

self.addEventListener('install', (event) => {
  // Revalidated against the server: files the page has just fetched come back as
  // "not modified" instead of a second download.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((k) => k.startsWith('cakecafe-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(request, { ignoreSearch: true }) ||
                (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return hit || fetch(request);
  }));
});
