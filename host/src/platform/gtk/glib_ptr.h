#pragma once

#include <glib-object.h>

#include <memory>

// Owning pointers for GLib-family objects, so every reference is released on every path.
namespace tessaloom::platform::gtk {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    if (pointer) release(pointer);
  }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, Releaser<g_object_unref>>;
using GCharPtr = std::unique_ptr<char, Releaser<g_free>>;
using GErrorPtr = std::unique_ptr<GError, Releaser<g_error_free>>;
using GBytesPtr = std::unique_ptr<GBytes, Releaser<g_bytes_unref>>;

// Takes over a reference the caller already owns (a "transfer full" return value).
template <class T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

// Adds a reference to an object the caller does not own ("transfer none").
template <class T>
GObjectPtr<T> retain(T* object) {
  if (object) g_object_ref(object);
  return GObjectPtr<T>(object);
}

// Shared ownership of one GObject reference, for callbacks copied across threads.
template <class T>
std::shared_ptr<T> share(T* object) {
  if (object) g_object_ref(object);
  return std::shared_ptr<T>(object, Releaser<g_object_unref>{});
}

}  // namespace tessaloom::platform::gtk
