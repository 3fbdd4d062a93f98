/*
 * Turns encoded image bytes into 8-bit RGBA `Image` values through gdk-pixbuf's incremental
 * loader, and checks RGBA buffers a page supplies directly. `decode_image` feeds the loader one
 * chunk at a time from a `ChunkReader`. The loader's "size-prepared" signal writes the header's
 * dimensions into a `Prepared` on the decoder's stack, and the size is checked after each write so
 * that an oversized image fails before its pixels are decoded. The span and file overloads only
 * supply readers; the file one opens without blocking, accepts only regular files and adds the
 * path to errors that lack it. `to_rgba` copies the finished pixbuf into a tightly packed buffer.
 */
#include "bridge/image_codec.h"

#include <fcntl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace tessaloom::bridge {
namespace {

// One buffer of 64 KiB is reused for every read, so each reader call asks for at most this many
// bytes.
constexpr std::size_t kChunk = 64 * 1024;

std::string size_text(std::uint64_t width, std::uint64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Each side is checked separately: 16384x16384 passes, while 16385x1 fails even though it holds
// fewer pixels.
Result<void> check_size(std::uint64_t width, std::uint64_t height) {
  if (width > kMaxImageSide || height > kMaxImageSide) {
    return fail("image size " + size_text(width, height) + " is larger than the limit of " +
                size_text(kMaxImageSide, kMaxImageSide));
  }
  return {};
}

// Owns the loader for `decode_image`, so every early return closes and releases it.
struct LoaderUnref {
  void operator()(GdkPixbufLoader* loader) const {
    // A loader must be closed before it goes; closing twice only reports an error.
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
  }
};
using LoaderPtr = std::unique_ptr<GdkPixbufLoader, LoaderUnref>;

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

// Holds 0x0 until the loader has parsed the header, and check_size accepts 0x0, so the per-chunk
// check passes until real dimensions are known.
struct Prepared {
  int width = 0;
  int height = 0;
};

// Called from inside gdk_pixbuf_loader_write with the header's dimensions; negative values are
// clamped to 0 before the check.
void on_size_prepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* prepared = static_cast<Prepared*>(data);
  prepared->width = width;
  prepared->height = height;
  // Asking for no pixels makes the decoder stop here instead of allocating the image.
  if (!check_size(static_cast<std::uint64_t>(std::max(width, 0)),
                  static_cast<std::uint64_t>(std::max(height, 0)))) {
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

// The caller has already required 8 bits per sample and RGB, so each pixel's first three bytes are
// red, green and blue, and a fourth byte is alpha only when `alpha` is set.
Image to_rgba(GdkPixbuf* pixbuf) {
  Image image;
  image.width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf));
  image.height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  // This is at most 16384 * 16384 * 4 = 2^30 bytes, because the size check has already passed.
  image.rgba.resize(std::size_t{image.width} * image.height * 4);
  std::uint8_t* out = image.rgba.data();
  for (std::uint32_t y = 0; y < image.height; ++y) {
    // Rows start `stride` bytes apart, and the stride can exceed width * channels because of
    // padding, so each row start is taken from the stride and not from where the previous row
    // ended.
    const guint8* row = pixels + y * stride;
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const guint8* pixel = row + std::size_t{x} * channels;
      *out++ = pixel[0];
      *out++ = pixel[1];
      *out++ = pixel[2];
      *out++ = alpha ? pixel[3] : 0xff;
    }
  }
  return image;
}

}  // namespace

// Example: a 2x3 image needs exactly 24 bytes; 23 or 25 bytes are refused with both counts in the
// message.
Result<Image> make_image(std::vector<std::uint8_t> rgba, std::uint64_t width,
                         std::uint64_t height) {
  if (auto checked = check_size(width, height); !checked) return checked.error();
  // Both sides are at most 2^14, so this cannot overflow.
  const std::uint64_t expected = width * height * 4;
  if (rgba.size() != expected) {
    return fail("the rgba data has " + std::to_string(rgba.size()) + " bytes, but a " +
                size_text(width, height) + " image needs " + std::to_string(expected) +
                " (width * height * 4)");
  }
  return Image{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
               std::move(rgba)};
}

// `prepared` must outlive every write, because the signal handler holds a pointer to it; it lives
// on this frame, as does the loader that fires the signal.
Result<Image> decode_image(const ChunkReader& read) {
  LoaderPtr loader(gdk_pixbuf_loader_new());
  Prepared prepared;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(on_size_prepared), &prepared);
  std::vector<std::uint8_t> buffer(kChunk);
  bool any = false;
  for (;;) {
    // A reader error is returned as it is; the loader's deleter still closes the loader.
    auto count = read(buffer.data(), buffer.size());
    if (!count) return count.error();
    if (*count == 0) break;
    any = true;
    GError* raw = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader.get(), buffer.data(), *count, &raw);
    // The size is checked before `written`, so an oversized header is reported as a size error
    // whatever the write returned.
    ErrorPtr error(raw);
    // Once the header is read, a size past the limit is the reason to give.
    if (auto checked = check_size(static_cast<std::uint64_t>(std::max(prepared.width, 0)),
                                  static_cast<std::uint64_t>(std::max(prepared.height, 0)));
        !checked) {
      return checked.error();
    }
    if (!written) return fail(std::string("cannot decode the image: ") + error->message);
  }
  // Empty input gets its own message instead of the loader's error at close.
  if (!any) return fail("cannot decode the image: no data");
  GError* raw = nullptr;
  // Closing tells the loader that the input has ended; a failure here is reported with the
  // loader's own message.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &raw);
  ErrorPtr error(raw);
  if (!closed) return fail(std::string("cannot decode the image: ") + error->message);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());  // owned by the loader
  if (!pixbuf) return fail("cannot decode the image: unknown format");
  // `to_rgba` reads three 8-bit colour bytes per pixel, so any other depth or colour space is
  // refused here.
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
      gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB) {
    return fail("cannot decode the image: unsupported pixel format");
  }
  return to_rgba(pixbuf);
}

// Serves the span in slices: for 100000 bytes the reads return 65536, then 34464, then 0, which
// ends the loop.
Result<Image> decode_image(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  return decode_image([&](std::uint8_t* buffer, std::size_t capacity) -> Result<std::size_t> {
    const std::size_t count = std::min(capacity, bytes.size() - at);
    if (count > 0) std::memcpy(buffer, bytes.data() + at, count);
    at += count;
    return count;
  });
}

Result<Image> decode_image_file(const std::string& path) {
  struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  const auto cannot_open = [&path](int error) {
    return fail("cannot open the image file " + path + ": " +
                std::error_code(error, std::generic_category()).message());
  };
  // Without blocking, and only regular files: a FIFO or a device would hold a worker forever.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return cannot_open(errno);
  // Once fdopen succeeds the FILE owns the descriptor; if it fails, the descriptor is still closed
  // by hand.
  std::unique_ptr<std::FILE, FileClose> file(::fdopen(descriptor, "rb"));
  if (!file) {
    const int error = errno;
    ::close(descriptor);
    return cannot_open(error);
  }
  struct stat status {};
  // From here on the FILE closes the descriptor on every return.
  if (::fstat(descriptor, &status) != 0) return cannot_open(errno);
  if (!S_ISREG(status.st_mode)) return fail("cannot open the image file " + path + ": not a file");

  auto image = decode_image([&](std::uint8_t* buffer, std::size_t capacity) -> Result<std::size_t> {
    const std::size_t count = std::fread(buffer, 1, capacity, file.get());
    // fread returns 0 both at end of file and on error; only ferror tells them apart, and a 0
    // without an error ends decoding.
    if (count == 0 && std::ferror(file.get())) {
      return fail("cannot read the image file " + path);
    }
    return count;
  });
  // The reader's own error already names the path, so the path is added only where it is missing,
  // e.g. "cannot decode the image: no data (/tmp/a.png)".
  if (!image) {
    const std::string& message = image.error().message;
    if (message.find(path) == std::string::npos) return fail(message + " (" + path + ")");
  }
  return image;
}

}  // namespace tessaloom::bridge
