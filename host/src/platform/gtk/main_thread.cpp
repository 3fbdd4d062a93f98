#include "platform/gtk/main_thread.h"

#include <glib.h>

#include <memory>

namespace tessaloom::platform::gtk {
namespace {

using Task = std::function<void()>;

gboolean run_task(gpointer data) {
  (*static_cast<Task*>(data))();
  return G_SOURCE_REMOVE;
}

void delete_task(gpointer data) { std::unique_ptr<Task>(static_cast<Task*>(data)); }

}  // namespace

void post_to_main(std::function<void()> task) {
  // GLib owns the task from here and hands it back to delete_task.
  auto owned = std::make_unique<Task>(std::move(task));
  g_idle_add_full(G_PRIORITY_DEFAULT, run_task, owned.release(), delete_task);
}

}  // namespace tessaloom::platform::gtk
