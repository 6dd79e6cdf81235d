// Keeps the page for playing with no network. The game's own files are kept by the page as they
// arrive, in the same cache; a new build has a new version, so a new worker and a new cache, and
// the old cache goes once the new worker takes over.
"use strict";
var version = "@DETECTIVE_PAGE_VERSION@";
var cacheName = "detective-" + version;
var page = ["./", "index.html", "manifest.webmanifest", "icon-256.png", "icon-512.png"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) { return cache.addAll(page); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf("detective-") === 0 && name !== cacheName;
      }).map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET") return;
  // The page from the network first, so an update shows at once; from the cache when offline.
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then(function (response) {
      if (response.ok) {
        var copy = response.clone();
        caches.open(cacheName).then(function (cache) { return cache.put("index.html", copy); });
      }
      return response;
    }).catch(function () {
      return caches.match("index.html", { cacheName: cacheName }).then(function (kept) {
        return kept || Response.error();
      });
    }));
    return;
  }
  event.respondWith(caches.match(request, { cacheName: cacheName }).then(function (kept) {
    return kept || fetch(request);
  }));
});
