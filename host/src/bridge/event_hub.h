#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/page_channel.h"
#include "platform/result.h"

namespace tessaloom::bridge {

// Whom an event is addressed to, or what a listener listens on.
struct EventTarget {
  enum class Kind { Any, AnyLabel, App, Window, Webview, WebviewWindow };
  Kind kind = Kind::Any;
  std::string label;  // for every kind but Any and App
  bool operator==(const EventTarget&) const = default;
};

// {"kind": "Any" | "AnyLabel" | "App" | "Window" | "Webview" | "WebviewWindow", "label": text},
// or a plain label (AnyLabel); absent or null is Any.
Result<EventTarget> decode_event_target(const nlohmann::json* value);

// Letters, digits, "-", "/", ":" and "_"; never empty.
bool is_valid_event_name(std::string_view name);
inline constexpr const char* kInvalidEventName =
    "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.";

using EventId = std::uint32_t;

// The listeners of the pages' event system, shared by the "event" commands and the host's
// own events. Thread-safe.
//
// A listener hears an event emitted to everyone. An event emitted to a target reaches the
// listeners on Any whose webview the target selects (by its webview label, its window label
// or either), and the listeners that listen on exactly that target.
class EventHub {
 public:
  struct Place {
    std::string window_label;
    std::string webview_label;
  };

  // A page holds at most this many listeners; more are refused.
  static constexpr std::size_t kMaxListenersPerWebview = 4096;

  Result<EventId> listen(std::string event, EventTarget target, Place place, PageChannel handler);
  // Forgets a listener of the webview at `place`; another page's listeners stay.
  void unlisten(std::string_view event, EventId id, const Place& place);
  // Sends {"event", "id", "payload"} to every listener that hears it.
  void emit(std::string_view event, const nlohmann::json& payload,
            const std::optional<EventTarget>& to = std::nullopt);

  std::size_t size() const;

 private:
  struct Listener {
    std::string event;
    EventId id;
    EventTarget target;
    Place place;
    PageChannel handler;
  };

  mutable std::mutex mutex_;
  EventId next_ = 1;
  std::vector<Listener> listeners_;
};

}  // namespace tessaloom::bridge
