// Keeps the game for offline play: everything the page needs is cached on install, under a name that
// changes with each build (so a new build replaces the old copy), and served from the cache first.
'use strict';
var CACHE = 'housework-@BUILD@';
var FILES = ['./', 'index.html', 'page.js', 'housework.js', 'housework.wasm', 'housework.data',
             'manifest.webmanifest', 'icon.svg', 'icon.png'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); })
                      .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('housework-') === 0 && name !== CACHE;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page's address may carry parameters; the cached page is the same page.
  var lookup = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html')
                   ? caches.match('index.html', {cacheName: CACHE})
                   : caches.match(event.request, {cacheName: CACHE, ignoreSearch: true});
  event.respondWith(lookup.then(function(hit) { return hit || fetch(event.request); }));
});
