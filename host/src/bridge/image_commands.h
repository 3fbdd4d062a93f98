#pragma once

#include <cstdint>
#include <memory>

#include "bridge/command_table.h"
#include "bridge/image_codec.h"
#include "bridge/resource_table.h"

namespace tessaloom::bridge {

// An image a page holds by resource number; its pixels never change.
struct ImageResource final : Resource {
  explicit ImageResource(Image pixels) : image(std::move(pixels)) {}
  const Image image;
};

// The image under `rid`: "resource id N is invalid" when there is none, "resource id N is
// not an image" when it is something else.
Result<std::shared_ptr<ImageResource>> find_image(const ResourceTable& resources,
                                                  ResourceTable::Rid rid);

// Reads a resource number argument (a whole number from 1 up).
Result<ResourceTable::Rid> rid_argument(const Call& call, std::string_view key);

// "image": new, from_bytes, from_path, rgba and size. Images live in `resources` until the
// page closes them.
void add_image_commands(CommandTable& table, ResourceTable& resources);

}  // namespace tessaloom::bridge
