#pragma once

#include "bridge/command_table.h"
#include "bridge/event_hub.h"
#include "bridge/resource_table.h"

namespace tessaloom::bridge {

// "event": listen {event, target?, handler} → the listener's id; unlisten {event, eventId};
// emit {event, payload?}; emit_to {target, event, payload?}. The hub outlives the table.
void add_event_commands(CommandTable& table, EventHub& hub);

// "app": register_listener {event, handler} → id and remove_listener {event, id}, for the
// application's own events, which the host sends to the target App.
void add_app_listener_commands(CommandTable& table, EventHub& hub);

// "resources": close {rid} releases something a page holds by number.
void add_resource_commands(CommandTable& table, ResourceTable& resources);

}  // namespace tessaloom::bridge
