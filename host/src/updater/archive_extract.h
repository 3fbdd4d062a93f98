#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/result.h"

namespace tessaloom::updater {

// Where an archive entry may go: its path without the first component (the bundle's own
// directory), relative, with no "." or ".." components. Empty when the entry is the bundle
// directory itself (or a top-level file), which is skipped; an error for an unsafe path.
Result<std::filesystem::path> entry_destination(std::string_view entry_path);

// Whether a symbolic link at `link` (relative to the extraction directory) pointing to
// `target` stays inside the extraction directory.
bool link_stays_inside(const std::filesystem::path& link, std::string_view target);

// Unpacks a gzip-compressed tar archive into the existing directory `into`, dropping each
// entry's first path component. Refuses absolute paths, ".." components, links that leave
// `into`, and anything but files, directories and links. On failure `into` may hold part of
// the archive; the caller discards it.
Result<void> extract_update_archive(std::span<const std::uint8_t> archive,
                                    const std::filesystem::path& into);

}  // namespace tessaloom::updater
