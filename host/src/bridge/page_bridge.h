#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/page_channel.h"
#include "platform/webview_content.h"

namespace tessaloom::bridge {

// The script world the bridge lives in: it shares the DOM with the page but none of its
// globals, so page code (and any frame's code) can neither read the invoke key nor post to
// the host's message handler.
inline constexpr std::string_view kBridgeWorld = "tessaloom-bridge";
inline constexpr std::string_view kBridgeChannel = "tessaloomBridge";

// The two document-start scripts of every frame, in this order:
//  - in the bridge's world: the handler side, which carries the invoke key and posts each
//    call with the frame's own location.href and whether it is the top frame;
//  - in the page's world: `__HOST_INTERNALS__` (invoke and the labels), which hands calls to
//    the bridge's world and takes the answers back as DOM events.
std::vector<platform::UserScript> bridge_scripts(const InvokeKey& key,
                                                 std::string_view window_label,
                                                 std::string_view webview_label);

// Run in the bridge's world of a webview's top frame: hands `payload` to the page's callback
// `callback` (nothing happens if the page has no such callback).
std::string callback_script(CallbackId callback, const nlohmann::json& payload);

// What one webview gets: the bridge's scripts, then `page_scripts`, and the bridge's
// frame-attested message channel.
platform::WebviewContent bridge_content(Bridge& bridge, std::string_view window_label,
                                        std::string_view webview_label,
                                        std::vector<platform::UserScript> page_scripts);

}  // namespace tessaloom::bridge
