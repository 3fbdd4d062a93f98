/*
 * Holds three page-world scripts as raw JavaScript texts and wraps each one as a UserScript
 * through one helper. Each script is a self-invoking function, so its helpers stay out of the
 * page's globals, and every call to the host drops its rejection with an empty catch.
 */
#include "bridge/page_scripts.h"

namespace tessaloom::bridge {
namespace {

// Listens on body, so it waits for DOMContentLoaded when it runs before body exists. The walk up
// from the click target returns at the first anchor, whether or not that anchor qualifies, so a
// nested link is judged only by its innermost anchor.
constexpr const char* kShellLinks = R"js((() => {
  const schemes = ["http://", "https://", "mailto:", "tel:"];
  const intercept = () => {
    if (!document.body) return;
    document.body.addEventListener("click", (event) => {
      for (let node = event.target; node; node = node.parentElement) {
        if (!(node instanceof Element) || !node.matches("a")) continue;
        const href = node.href;
        if (href !== "" && schemes.some((scheme) => href.startsWith(scheme)) &&
            node.target === "_blank") {
          window.__HOST_INTERNALS__.invoke("plugin:shell|open", { path: href }).catch(() => {});
          event.preventDefault();
        }
        return;
      }
    });
  };
  if (document.readyState === "interactive" || document.readyState === "complete") {
    intercept();
  } else {
    window.addEventListener("DOMContentLoaded", intercept, true);
  }
})();)js";

// Listens on window in the bubble phase, after the body listener, so the defaultPrevented check
// skips links the shell opener already took. Only plain primary-button clicks pass (no Meta or
// Alt), and composedPath also finds anchors inside shadow roots.
constexpr const char* kOpenerLinks = R"js((() => {
  const protocols = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find(
      (node) => node instanceof Node && String(node.nodeName).toUpperCase() === "A");
    if (!anchor || !anchor.href) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try { url = new URL(anchor.href); } catch { return; }
    if (!protocols.includes(url.protocol)) return;
    event.preventDefault();
    window.__HOST_INTERNALS__.invoke("plugin:opener|open_url", { url: url.toString() })
      .catch(() => {});
  });
})();)js";

// Replaces window.Notification. Constructing one adds the title to the options, freezes them and
// sends them. Permission starts as "default" and is refreshed once from is_permission_granted;
// requestPermission maps both prompt answers back to "default".
constexpr const char* kNotification = R"js((() => {
  const invoke = (command, args) => window.__HOST_INTERNALS__.invoke(command, args);
  let permission = "default";
  function Notification(title, options) {
    const data = options || {};
    data.title = title;
    Object.freeze(data);
    invoke("plugin:notification|notify", { options: data }).catch(() => {});
  }
  Notification.requestPermission = () =>
    invoke("plugin:notification|request_permission").then((answer) => {
      permission = answer === "prompt" || answer === "prompt-with-rationale" ? "default" : answer;
      return answer;
    });
  Object.defineProperty(Notification, "permission", {
    enumerable: true,
    get: () => permission,
    set: () => { throw new Error("Readonly property"); },
  });
  Object.defineProperty(window, "Notification", {
    value: Notification, writable: true, configurable: true, enumerable: false,
  });
  if (permission === "default") {
    invoke("plugin:notification|is_permission_granted").then((granted) => {
      permission = granted === true ? "granted" : granted === false ? "denied" : "default";
    }).catch(() => {});
  }
})();)js";

platform::UserScript page_script(const char* source) { return {source, "", false}; }

}  // namespace

platform::UserScript shell_link_script() { return page_script(kShellLinks); }
platform::UserScript opener_link_script() { return page_script(kOpenerLinks); }
platform::UserScript notification_script() { return page_script(kNotification); }

}  // namespace tessaloom::bridge
