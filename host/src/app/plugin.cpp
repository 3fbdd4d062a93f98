/*
 * Keeps plugins in a vector of entries, in registration order, each flagged once its initialise
 * call has succeeded. That lets start-up register some plugins now, initialise them later in one
 * pass and skip those already done. Lookups by name, the name list and the page scripts all walk
 * the same vector in that order.
 */
#include "app/plugin.h"

#include <algorithm>

namespace tessaloom::app {

// Erasing any entry with the same name before appending keeps names unique and moves a replacement
// to the end. The new entry starts uninitialised even if the entry it replaces was initialised.
void PluginRegistry::add(std::unique_ptr<Plugin> plugin) {
  std::erase_if(entries_,
                [&](const Entry& entry) { return entry.plugin->name() == plugin->name(); });
  entries_.push_back({std::move(plugin), false});
}

Result<void> PluginRegistry::add_initialised(std::unique_ptr<Plugin> plugin,
                                             const HostContext& context) {
  add(std::move(plugin));
  // add always appends, so back() is the plugin just added.
  auto& entry = entries_.back();
  // On failure the entry stays registered with its flag false, so a later initialise_pending call
  // tries it again.
  if (auto initialised = entry.plugin->initialise(context); !initialised) return initialised;
  entry.initialised = true;
  return {};
}

Result<void> PluginRegistry::initialise_pending(const HostContext& context) {
  for (auto& entry : entries_) {
    if (entry.initialised) continue;
    // Returns at the first failure: the entries after it stay uninitialised, and earlier successes
    // keep their flag.
    if (auto initialised = entry.plugin->initialise(context); !initialised) return initialised;
    entry.initialised = true;
  }
  return {};
}

std::vector<std::string> PluginRegistry::names() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) names.push_back(entry.plugin->name());
  return names;
}

Plugin* PluginRegistry::find(std::string_view name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& entry) {
    return entry.plugin->name() == name;
  });
  // A linear scan; an unknown name gives null.
  return found == entries_.end() ? nullptr : found->plugin.get();
}

std::vector<platform::UserScript> PluginRegistry::page_scripts() const {
  std::vector<platform::UserScript> scripts;
  for (const auto& entry : entries_) {
    auto own = entry.plugin->page_scripts();
    scripts.insert(scripts.end(), std::make_move_iterator(own.begin()),
                   std::make_move_iterator(own.end()));
  }
  return scripts;
}

}  // namespace tessaloom::app
