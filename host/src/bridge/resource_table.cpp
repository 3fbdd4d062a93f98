/*
 * A map of numbered resources behind one mutex, which every operation holds, so all four may run
 * from any thread.
 */
#include "bridge/resource_table.h"

#include <string>

namespace tessaloom::bridge {

ResourceTable::Rid ResourceTable::add(std::shared_ptr<Resource> resource) {
  std::lock_guard lock(mutex_);
  // next_ only grows on each add, and close never lowers it.
  const Rid rid = next_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

std::shared_ptr<Resource> ResourceTable::find(Rid rid) const {
  std::lock_guard lock(mutex_);
  const auto found = resources_.find(rid);
  // An unknown or closed number gives null, which get passes on as a null T.
  return found == resources_.end() ? nullptr : found->second;
}

Result<void> ResourceTable::close(Rid rid) {
  std::lock_guard lock(mutex_);
  if (resources_.erase(rid) == 0) return fail("resource id " + std::to_string(rid) + " is invalid");
  return {};
}

std::size_t ResourceTable::size() const {
  std::lock_guard lock(mutex_);
  return resources_.size();
}

}  // namespace tessaloom::bridge
