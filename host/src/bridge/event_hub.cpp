/*
 * Keeps the event listeners in one mutex-guarded list and routes emitted events to their page
 * channels. Each listener records its event name, id, requested target and the place (window and
 * webview labels) it was registered from. listen caps the listeners per webview and unlisten
 * removes only from the same webview. emit selects the hearers under the lock and sends after
 * releasing it.
 */
#include "bridge/event_hub.h"

#include <algorithm>
#include <array>

#include "platform/labels.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, EventTarget::Kind>, 6> kKinds{{
    {"Any", EventTarget::Kind::Any},
    {"AnyLabel", EventTarget::Kind::AnyLabel},
    {"App", EventTarget::Kind::App},
    {"Window", EventTarget::Kind::Window},
    {"Webview", EventTarget::Kind::Webview},
    {"WebviewWindow", EventTarget::Kind::WebviewWindow},
}};

bool has_label(EventTarget::Kind kind) {
  return kind != EventTarget::Kind::Any && kind != EventTarget::Kind::App;
}

// Whether `target` addresses the webview at `place`.
bool selects(const EventTarget& target, const EventHub::Place& place) {
  switch (target.kind) {
    case EventTarget::Kind::Any:
      return true;
    case EventTarget::Kind::AnyLabel:
      // AnyLabel picks a webview whose window label or webview label equals the target's label.
      return place.window_label == target.label || place.webview_label == target.label;
    case EventTarget::Kind::Window:
    case EventTarget::Kind::WebviewWindow:
      return place.window_label == target.label;
    case EventTarget::Kind::Webview:
      return place.webview_label == target.label;
    case EventTarget::Kind::App:
      // App addresses the application, not any webview, so an Any listener does not hear an emit
      // to App.
      return false;
  }
  return false;
}

}  // namespace

Result<EventTarget> decode_event_target(const json* value) {
  // Absent and null give the default target; a bare string is shorthand for AnyLabel with that
  // label.
  if (!value || value->is_null()) return EventTarget{};
  if (value->is_string())
    return EventTarget{EventTarget::Kind::AnyLabel, value->get<std::string>()};
  if (!value->is_object()) return fail("expected an event target");
  const auto kind = value->find("kind");
  if (kind == value->end() || !kind->is_string()) return fail("expected an event target kind");
  const auto named = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& entry) {
    return entry.first == kind->get_ref<const std::string&>();
  });
  if (named == kKinds.end()) return fail("unknown event target kind " + kind->get<std::string>());
  EventTarget target{named->second, {}};
  // Any and App need no label, and a label given for them is ignored.
  if (has_label(target.kind)) {
    const auto label = value->find("label");
    if (label == value->end() || !label->is_string()) {
      return fail("the event target " + kind->get<std::string>() + " needs a label");
    }
    target.label = label->get<std::string>();
  }
  return target;
}

bool is_valid_event_name(std::string_view name) { return platform::is_valid_label(name); }

Result<EventId> EventHub::listen(std::string event, EventTarget target, Place place,
                                 PageChannel handler) {
  // Checked here as well, so the hub rejects bad names whoever calls it.
  if (!is_valid_event_name(event)) return fail(kInvalidEventName);
  std::lock_guard lock(mutex_);
  // Counts this webview's listeners across all events. Once the cap is reached the request fails
  // and no id is consumed.
  const auto held = std::count_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return l.place.webview_label == place.webview_label;
  });
  if (static_cast<std::size_t>(held) >= kMaxListenersPerWebview) {
    return fail("too many event listeners in webview `" + place.webview_label + "`");
  }
  const EventId id = next_++;
  listeners_.push_back(
      {std::move(event), id, std::move(target), std::move(place), std::move(handler)});
  return id;
}

void EventHub::unlisten(std::string_view event, EventId id, const Place& place) {
  std::lock_guard lock(mutex_);
  std::erase_if(listeners_, [&](const Listener& listener) {
    return listener.id == id && listener.event == event &&
           listener.place.webview_label == place.webview_label;
  });
}

void EventHub::emit(std::string_view event, const json& payload,
                    const std::optional<EventTarget>& to) {
  std::vector<std::pair<PageChannel, EventId>> hearers;
  {
    std::lock_guard lock(mutex_);
    for (const auto& listener : listeners_) {
      if (listener.event != event) continue;
      // For example, a listener with target Any at window main hears emit_to Window main through
      // selects. A listener with target Webview x hears only an emit to exactly Webview x.
      const bool hears =
          !to || listener.target == *to ||
          (listener.target.kind == EventTarget::Kind::Any && selects(*to, listener.place));
      // The handlers are copied so that the sends below need no access to the list.
      if (hears) hearers.emplace_back(listener.handler, listener.id);
    }
  }
  // Sent outside the lock: a messenger may take its own.
  for (const auto& [handler, id] : hearers) {
    handler.send({{"event", event}, {"id", id}, {"payload", payload}});
  }
}

std::size_t EventHub::size() const {
  std::lock_guard lock(mutex_);
  return listeners_.size();
}

}  // namespace tessaloom::bridge
