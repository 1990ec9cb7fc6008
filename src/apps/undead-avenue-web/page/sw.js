// Keeps the game playable without the network once the page has been opened: every file of the page is
// cached as it is fetched, the network is asked first (so a new build is picked up at once), and the cache
// answers when the network does not.
"use strict";
const CACHE = "undead-avenue";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg", "undead-avenue-web.js",
               "undead-avenue-web.wasm", "undead-avenue-web.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true}).then((cached) => cached || Promise.reject(new Error("offline")))));
});
