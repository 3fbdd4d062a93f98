#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/result.h"

namespace tessaloom::bridge {

// Something a page holds by number between commands (an update record, downloaded bytes).
class Resource {
 public:
  virtual ~Resource() = default;
};

// The shared table of page-held resources, used from the command worker threads. Numbers
// start at 1 and are never reused, so a stale number cannot reach a newer resource.
class ResourceTable {
 public:
  using Rid = std::uint32_t;

  Rid add(std::shared_ptr<Resource> resource);
  // The resource under `rid` if it is of type T.
  template <class T>
  std::shared_ptr<T> get(Rid rid) const {
    return std::dynamic_pointer_cast<T>(find(rid));
  }
  Result<void> close(Rid rid);
  std::size_t size() const;

 private:
  std::shared_ptr<Resource> find(Rid rid) const;

  mutable std::mutex mutex_;
  Rid next_ = 1;
  std::map<Rid, std::shared_ptr<Resource>> resources_;
};

}  // namespace tessaloom::bridge
