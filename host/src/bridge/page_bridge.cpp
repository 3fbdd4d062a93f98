/*
 * Builds the scripts a webview gets so page code can call host commands. The handler-side script
 * runs in kBridgeWorld and forwards each call to the native message handler. The page-side script
 * defines window.__HOST_INTERNALS__ in the page's world. The two sides talk only through window
 * CustomEvents carrying JSON text: call, answer, callback, ready and hello. fill puts JSON
 * literals into @NAME@ placeholders, callback_script delivers a host message to a registered
 * callback, and bridge_content adds the channel whose messages reach Bridge::dispatch.
 */
#include "bridge/page_bridge.h"

#include <nlohmann/json.hpp>

namespace tessaloom::bridge {
namespace {

// Both sides take what they use from the page's globals at document start, before any page
// script could replace it. The two worlds' document-start scripts run in no fixed order, so
// the page side holds its calls until the handler side has said it listens ("ready", sent
// when it starts and again in reply to the page side's "hello").
constexpr std::string_view kHandlerSide = R"js((() => {
  const key = @KEY@;
  const handler = window.webkit.messageHandlers[@CHANNEL@];
  const top = window === window.top;
  const parse = JSON.parse, stringify = JSON.stringify, Event = CustomEvent;
  const answer = (id, ok, payload) => {
    const detail = stringify(ok ? { id, ok, value: payload === undefined ? null : payload }
                                : { id, ok, error: payload });
    window.dispatchEvent(new Event("tessaloom-bridge:answer", { detail }));
  };
  window.addEventListener("tessaloom-bridge:call", (event) => {
    if (typeof event.detail !== "string") return;
    let call;
    try { call = parse(event.detail); } catch { return; }
    if (call === null || typeof call !== "object") return;
    const body = { command: call.command, args: call.args, options: call.options, invokeKey: key };
    handler.postMessage({ url: location.href, top, body }).then(
      (value) => answer(call.id, true, value),
      (error) => answer(call.id, false, error && typeof error.message === "string"
                                          ? error.message : String(error)));
  });
  const ready = () => window.dispatchEvent(new Event("tessaloom-bridge:ready"));
  window.addEventListener("tessaloom-bridge:hello", ready);
  ready();
})();)js";

// Returns early when __HOST_INTERNALS__ already exists. Calls get rising ids and wait in `pending`
// until an answer with the same id arrives. Before "ready" they are held as JSON text and sent in
// order once it comes. A call whose arguments cannot be stringified is rejected at once and never
// sent. A Channel in the arguments serializes through toJSON as the prefix plus its callback
// number.
constexpr std::string_view kPageSide = R"js((() => {
  if (Object.prototype.hasOwnProperty.call(window, "__HOST_INTERNALS__")) return;
  const parse = JSON.parse, stringify = JSON.stringify, Event = CustomEvent;
  const pending = new Map();
  const held = [];
  let handlerListens = false;
  let nextId = 0;
  const send = (detail) => window.dispatchEvent(new Event("tessaloom-bridge:call", { detail }));
  window.addEventListener("tessaloom-bridge:ready", () => {
    handlerListens = true;
    held.splice(0).forEach(send);
  });
  window.addEventListener("tessaloom-bridge:answer", (event) => {
    if (typeof event.detail !== "string") return;
    let answer;
    try { answer = parse(event.detail); } catch { return; }
    const waiting = pending.get(answer.id);
    if (!waiting) return;
    pending.delete(answer.id);
    if (answer.ok) waiting.resolve(answer.value); else waiting.reject(answer.error);
  });
  const invoke = (command, args = {}, options = {}) => new Promise((resolve, reject) => {
    const id = ++nextId;
    let detail;
    try {
      detail = stringify({ id, command, args, options });
    } catch (error) {
      reject(String(error && error.message ? error.message : error));
      return;
    }
    pending.set(id, { resolve, reject });
    if (handlerListens) send(detail); else held.push(detail);
  });
  // Callbacks the host may call: event listeners and channels. Their numbers are drawn at
  // random so that a late message for a page that has navigated away finds nothing here.
  const callbacks = new Map();
  const draw = crypto.getRandomValues.bind(crypto);
  const transformCallback = (callback, once = false) => {
    const number = new Uint32Array(1);
    do draw(number); while (number[0] === 0 || callbacks.has(number[0]));
    callbacks.set(number[0], { callback, once });
    return number[0];
  };
  const unregisterCallback = (id) => { callbacks.delete(id); };
  window.addEventListener("tessaloom-bridge:callback", (event) => {
    if (typeof event.detail !== "string") return;
    let message;
    try { message = parse(event.detail); } catch { return; }
    const entry = callbacks.get(message.id);
    if (!entry) return;
    if (entry.once) callbacks.delete(message.id);
    entry.callback(message.payload);
  });
  // A channel passed among a command's arguments; the host's messages reach `onmessage`
  // in the order they were sent.
  class Channel {
    #id;
    onmessage = () => {};
    constructor(onmessage) {
      if (typeof onmessage === "function") this.onmessage = onmessage;
      this.#id = transformCallback((message) => this.onmessage(message));
    }
    get id() { return this.#id; }
    close() { unregisterCallback(this.#id); }
    toJSON() { return @CHANNEL_PREFIX@ + this.#id; }
  }
  const windowLabel = @WINDOW@, webviewLabel = @WEBVIEW@;
  Object.defineProperty(window, "__HOST_INTERNALS__", {
    value: Object.freeze({
      invoke,
      transformCallback,
      unregisterCallback,
      Channel,
      metadata: Object.freeze({
        currentWindow: Object.freeze({ label: windowLabel }),
        currentWebview: Object.freeze({ windowLabel, label: webviewLabel }),
      }),
    }),
    enumerable: false, writable: false, configurable: false,
  });
  window.dispatchEvent(new Event("tessaloom-bridge:hello"));
})();)js";

// Replaces every occurrence of each name in turn. The search resumes after the inserted value, so
// text inside that value is not rescanned for the same name.
std::string fill(std::string_view source,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string out(source);
  for (const auto& [name, value] : values) {
    for (auto at = out.find(name); at != std::string::npos;
         at = out.find(name, at + value.size())) {
      out.replace(at, name.size(), value);
    }
  }
  return out;
}

// JSON string encoding yields a quoted, escaped JavaScript string literal, so ab"c becomes
// "ab\"c".
std::string literal(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

}  // namespace

std::vector<platform::UserScript> bridge_scripts(const InvokeKey& key,
                                                 std::string_view window_label,
                                                 std::string_view webview_label) {
  // The handler side gets the invoke key and channel name and runs in kBridgeWorld. The page side
  // gets the two labels and the channel prefix, with "" as its world.
  return {
      {fill(kHandlerSide, {{"@KEY@", literal(key.text())}, {"@CHANNEL@", literal(kBridgeChannel)}}),
       std::string(kBridgeWorld), false},
      {fill(kPageSide, {{"@WINDOW@", literal(window_label)},
                        {"@WEBVIEW@", literal(webview_label)},
                        {"@CHANNEL_PREFIX@", literal(kChannelPrefix)}}),
       "", false},
  };
}

std::string callback_script(CallbackId callback, const nlohmann::json& payload) {
  // Invalid UTF-8 is replaced instead of throwing. The JSON text is then embedded as a string
  // literal that the page side parses, and `void 0` makes the script evaluate to undefined.
  const auto detail = nlohmann::json{{"id", callback}, {"payload", payload}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  return "window.dispatchEvent(new CustomEvent(\"tessaloom-bridge:callback\", { detail: " +
         literal(detail) + " })); void 0;";
}

platform::WebviewContent bridge_content(Bridge& bridge, std::string_view window_label,
                                        std::string_view webview_label,
                                        std::vector<platform::UserScript> page_scripts) {
  platform::WebviewContent content;
  // Bridge scripts and the page's own scripts are kept in separate fields.
  content.bridge = bridge_scripts(bridge.key(), window_label, webview_label);
  content.scripts = std::move(page_scripts);
  // The lambda captures bridge by reference, so the Bridge must outlive this content and its
  // channel.
  content.channels.push_back(
      {std::string(kBridgeChannel), std::string(kBridgeWorld),
       [&bridge](const platform::ScriptMessage& message, platform::MessageReply reply) {
         bridge.dispatch(message, std::move(reply));
       },
       true});
  return content;
}

}  // namespace tessaloom::bridge
