// Registers the site's service worker once the document is ready and tells
// the page about it: "sw-ready" with the registration, and
// "sw-update-available" when a new worker has installed behind a running one.
(function () {
  "use strict";

  if (!("serviceWorker" in navigator)) {
    console.warn("Service workers are not supported here; the app runs without one.");
    return;
  }

  function watchForUpdates(registration) {
    registration.addEventListener("updatefound", function () {
      var worker = registration.installing;
      if (!worker) return;
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed" && navigator.serviceWorker.controller) {
          window.dispatchEvent(new Event("sw-update-available"));
        }
      });
    });
    // A page left open for days should still learn about a new build.
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState !== "visible") return;
      registration.update().catch(function (error) {
        console.warn("Service worker update check failed:", error);
      });
    });
  }

  function register() {
    navigator.serviceWorker
      .register("/sw.js", { scope: "/", updateViaCache: "none" })
      .then(function (registration) {
        watchForUpdates(registration);
        window.__swRegistration = registration;
        window.dispatchEvent(
          new CustomEvent("sw-ready", { detail: { registration: registration } }),
        );
      })
      .catch(function (error) {
        console.warn("Service worker registration failed:", error);
      });
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", register, { once: true });
  } else {
    register();
  }
})();
