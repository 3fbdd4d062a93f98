// The site's service worker. It takes control of open pages as soon as it
// activates and leaves every request to the network; the build's precache
// list and the offline shell are added with Workbox.
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});
