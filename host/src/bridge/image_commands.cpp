/*
 * Registers the "image" commands, which build or decode an `Image`, store it in a `ResourceTable`
 * as an `ImageResource` and answer with its resource number. `new`, `from_bytes` and `from_path`
 * each produce a `Result<Image>`, which `answer_image` turns into a rejection or a stored
 * resource. `rgba` and `size` go through `on_image`, which reads the `rid` argument, looks the
 * image up with `find_image` and replies with JSON made from the pixels. Every handler captures
 * `resources` by reference, so the table must outlive the registered handlers.
 */
#include "bridge/image_commands.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

// A key that is set to null counts as absent, so callers report both cases as a missing key.
const json* argument(const Call& call, std::string_view key) {
  const auto found = call.args.find(key);
  return found == call.args.end() || found->is_null() ? nullptr : &*found;
}

Result<std::uint64_t> whole_number(const Call& call, std::string_view key) {
  const json* value = argument(call, key);
  if (!value) return Arguments(call).invalid(key, "missing required key " + std::string(key));
  // Accepts 0, 7 or large unsigned values; -1 and 2.5 are refused.
  if (!value->is_number_unsigned() && !(value->is_number_integer() && *value >= 0)) {
    return Arguments(call).invalid(key, "expected a whole number from 0 up");
  }
  return value->get<std::uint64_t>();
}

// A list of numbers 0 to 255.
Result<std::vector<std::uint8_t>> byte_list(const Call& call, std::string_view key) {
  // Floats and out-of-range numbers such as 1.5, -1 or 256 are refused, each with the same
  // message.
  const json* value = argument(call, key);
  if (!value) return Arguments(call).invalid(key, "missing required key " + std::string(key));
  if (!value->is_array()) return Arguments(call).invalid(key, "expected a list of bytes");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(value->size());
  for (const auto& each : *value) {
    if (!each.is_number_integer() || each < 0 || each > 255) {
      return Arguments(call).invalid(key, "expected a list of bytes (numbers 0 to 255)");
    }
    bytes.push_back(each.get<std::uint8_t>());
  }
  return bytes;
}

void answer_image(ResourceTable& resources, Result<Image> image, Reply& reply) {
  if (!image) return reply.reject(image.error().message);
  // The reply is the resource number as JSON text, e.g. "3"; the stored resource takes the decoded
  // pixels by move.
  const auto rid = resources.add(std::make_shared<ImageResource>(std::move(*image)));
  reply.resolve(json(rid).dump());
}

// A command over the image named by the `rid` argument.
Handler on_image(ResourceTable& resources, json (*answer)(const Image&)) {
  return [&resources, answer](Call call, Reply reply) {
    auto rid = rid_argument(call, "rid");
    if (!rid) return reply.reject(rid.error().message);
    auto image = find_image(resources, *rid);
    if (!image) return reply.reject(image.error().message);
    // Errors from `rid_argument` and `find_image` go to the page as rejections; on success the
    // answer function's JSON is sent as text.
    reply.resolve(answer((*image)->image).dump());
  };
}

}  // namespace

// 0 is refused as well as anything above the `Rid` type's maximum, so a value that fits the 64-bit
// read can still be refused.
Result<ResourceTable::Rid> rid_argument(const Call& call, std::string_view key) {
  auto number = whole_number(call, key);
  if (!number) return number.error();
  if (*number == 0 || *number > std::numeric_limits<ResourceTable::Rid>::max()) {
    return fail("resource id " + std::to_string(*number) + " is invalid");
  }
  return static_cast<ResourceTable::Rid>(*number);
}

Result<std::shared_ptr<ImageResource>> find_image(const ResourceTable& resources,
                                                  ResourceTable::Rid rid) {
  // Two lookups tell an unknown number apart from a resource of another type, which gives the two
  // different messages.
  if (!resources.get<Resource>(rid))
    return fail("resource id " + std::to_string(rid) + " is invalid");
  auto image = resources.get<ImageResource>(rid);
  if (!image) return fail("resource id " + std::to_string(rid) + " is not an image");
  return image;
}

void add_image_commands(CommandTable& table, ResourceTable& resources) {
  table.add("image", "new", [&resources](Call call, Reply reply) {
    auto rgba = byte_list(call, "rgba");
    if (!rgba) return reply.reject(rgba.error().message);
    auto width = whole_number(call, "width");
    if (!width) return reply.reject(width.error().message);
    auto height = whole_number(call, "height");
    if (!height) return reply.reject(height.error().message);
    // Arguments are checked in the order rgba, width, height, so the first failing one is the only
    // one reported.
    answer_image(resources, make_image(std::move(*rgba), *width, *height), reply);
  });
  table.add("image", "from_bytes", [&resources](Call call, Reply reply) {
    auto bytes = byte_list(call, "bytes");
    if (!bytes) return reply.reject(bytes.error().message);
    // The byte vector is passed as a span; the decoder reads it in 64 KiB slices.
    answer_image(resources, decode_image(*bytes), reply);
  });
  table.add("image", "from_path", [&resources](Call call, Reply reply) {
    auto path = Arguments(call).text("path");
    if (!path) return reply.reject(path.error().message);
    answer_image(resources, decode_image_file(*path), reply);
  });
  table.add("image", "rgba",
            on_image(resources, [](const Image& image) { return json(image.rgba); }));
  table.add("image", "size", on_image(resources, [](const Image& image) {
              return json{{"width", image.width}, {"height", image.height}};
            }));
}

}  // namespace tessaloom::bridge
