#pragma once

#include <functional>

namespace tessaloom::platform::gtk {

// Queues `task` on the default GLib main context (the GTK main loop); safe from any thread.
void post_to_main(std::function<void()> task);

}  // namespace tessaloom::platform::gtk
