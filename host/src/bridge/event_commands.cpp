/*
 * Registers the event, app-listener and resource commands as thin adapters over EventHub and
 * ResourceTable. Each handler reads and validates its arguments in a fixed order and rejects with
 * the first failure. Listening and unlistening are tied to the caller's window and webview labels
 * through place_of.
 */
#include "bridge/event_commands.h"

#include "bridge/arguments.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

EventHub::Place place_of(const Call& call) { return {call.window_label, call.webview_label}; }

Result<std::string> event_name(const Arguments& args) {
  auto name = args.text("event");
  if (!name) return name;
  if (!is_valid_event_name(*name)) return fail(kInvalidEventName);
  return name;
}

Result<std::uint32_t> number(const Call& call, std::string_view key) {
  const auto found = call.args.find(key);
  if (found == call.args.end() || found->is_null()) {
    return Arguments(call).invalid(key, "missing required key " + std::string(key));
  }
  // Only non-negative JSON integers up to UINT32_MAX pass; negative numbers, fractions and
  // 4294967296 all give "expected a number".
  if (!found->is_number_unsigned() || found->get<std::uint64_t>() > UINT32_MAX) {
    return Arguments(call).invalid(key, "expected a number");
  }
  return found->get<std::uint32_t>();
}

const json& payload_of(const Call& call) {
  static const json none;  // read-only
  const auto found = call.args.find("payload");
  // An absent payload becomes a shared null value; an explicit null is passed on as given.
  return found == call.args.end() ? none : *found;
}

void listen(EventHub& hub, const Call& call, Reply& reply, std::optional<EventTarget> fixed) {
  const Arguments args(call);
  auto name = event_name(args);
  if (!name) return reply.reject(name.error().message);
  // A fixed target (App for the app group) ignores any target the page sends. Otherwise an absent
  // target decodes to the default EventTarget.
  auto target = fixed ? Result<EventTarget>(*fixed) : [&]() -> Result<EventTarget> {
    const auto found = call.args.find("target");
    auto decoded = decode_event_target(found == call.args.end() ? nullptr : &*found);
    if (!decoded) return args.invalid("target", decoded.error().message);
    return decoded;
  }();
  if (!target) return reply.reject(target.error().message);
  // The channel is checked after the name and the target, so a subframe caller sees argument
  // errors first.
  auto handler = args.channel("handler");
  if (!handler) return reply.reject(handler.error().message);
  auto id = hub.listen(std::move(*name), std::move(*target), place_of(call), std::move(*handler));
  if (!id) return reply.reject(id.error().message);
  reply.resolve(json(*id).dump());
}

void unlisten(EventHub& hub, const Call& call, Reply& reply, std::string_view id_key) {
  auto name = event_name(Arguments(call));
  if (!name) return reply.reject(name.error().message);
  auto id = number(call, id_key);
  if (!id) return reply.reject(id.error().message);
  // Resolves even when nothing matched; the hub only removes a listener that was registered from
  // the same webview.
  hub.unlisten(*name, *id, place_of(call));
  reply.resolve("null");
}

}  // namespace

void add_event_commands(CommandTable& table, EventHub& hub) {
  table.add("event", "listen",
            [&hub](Call call, Reply reply) { listen(hub, call, reply, std::nullopt); });
  table.add("event", "unlisten",
            [&hub](Call call, Reply reply) { unlisten(hub, call, reply, "eventId"); });
  table.add("event", "emit", [&hub](Call call, Reply reply) {
    auto name = event_name(Arguments(call));
    if (!name) return reply.reject(name.error().message);
    // With no target, every listener of this event hears it.
    hub.emit(*name, payload_of(call));
    reply.resolve("null");
  });
  table.add("event", "emit_to", [&hub](Call call, Reply reply) {
    const Arguments args(call);
    auto name = event_name(args);
    if (!name) return reply.reject(name.error().message);
    const auto found = call.args.find("target");
    // Unlike listen, emit_to treats a missing or null target as an error instead of using a
    // default.
    if (found == call.args.end() || found->is_null()) {
      return reply.reject(args.invalid("target", "missing required key target").message);
    }
    auto target = decode_event_target(&*found);
    if (!target) return reply.reject(args.invalid("target", target.error().message).message);
    hub.emit(*name, payload_of(call), *target);
    reply.resolve("null");
  });
}

void add_app_listener_commands(CommandTable& table, EventHub& hub) {
  const EventTarget app{EventTarget::Kind::App, {}};
  table.add("app", "register_listener",
            [&hub, app](Call call, Reply reply) { listen(hub, call, reply, app); });
  table.add("app", "remove_listener",
            [&hub](Call call, Reply reply) { unlisten(hub, call, reply, "id"); });
}

void add_resource_commands(CommandTable& table, ResourceTable& resources) {
  table.add("resources", "close", [&resources](Call call, Reply reply) {
    // The close failure text from the resource table is passed to the page unchanged.
    auto rid = number(call, "rid");
    if (!rid) return reply.reject(rid.error().message);
    const auto closed = resources.close(*rid);
    if (!closed) return reply.reject(closed.error().message);
    reply.resolve("null");
  });
}

}  // namespace tessaloom::bridge
