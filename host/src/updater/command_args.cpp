/*
 * Checks and converts the JSON arguments of the updater's check, download and install commands
 * into typed structures. Reader wraps one arguments value with the command's name; each accessor
 * treats an absent key and null alike as not given and reports a bad value with an error naming
 * the key and the command. The parse functions read their keys in a fixed order and return the
 * first error met, so a later bad key is reported only once the earlier ones are right.
 */
#include "updater/command_args.h"

#include <limits>

namespace tessaloom::updater {
namespace {

using nlohmann::json;

// A whole number of at least 0, however the JSON reader stored it.
bool is_count(const json& value) {
  // A non-negative integer may be stored signed or unsigned; negatives and any floating-point
  // value such as 3.0 are refused.
  return value.is_number_unsigned() ||
         (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

class Reader {
 public:
  // Holds a reference to `args` and a view of `command`, so both must outlive the Reader.
  Reader(const json& args, std::string_view command) : args_(args), command_(command) {}

  Error invalid(std::string_view key, std::string_view reason) const {
    return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
                "`: " + std::string(reason));
  }

  // Absent and null are the same: not given.
  const json* find(std::string_view key) const {
    // Arguments that are not an object give every key as not given: required ids then fail as
    // missing and optional keys keep their defaults.
    if (!args_.is_object()) return nullptr;
    const auto found = args_.find(key);
    return found == args_.end() || found->is_null() ? nullptr : &*found;
  }

  Result<Rid> rid(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) return invalid(key, "missing required key " + std::string(key));
    // Ids larger than Rid can hold are refused rather than truncated.
    if (!is_count(*value) || value->get<std::uint64_t>() > std::numeric_limits<Rid>::max()) {
      return invalid(key, "expected a resource id");
    }
    return value->get<Rid>();
  }

  Result<std::optional<Headers>> headers() const {
    const auto* value = find("headers");
    // Absent headers give an empty optional, unlike "headers": [], which gives an empty list.
    if (value == nullptr) return std::optional<Headers>();
    if (!value->is_array()) return invalid("headers", "expected a list of [name, value] pairs");
    Headers headers;
    for (const auto& pair : *value) {
      // Each pair must be exactly two texts; one bad pair fails the whole list.
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return invalid("headers", "expected a list of [name, value] pairs");
      }
      const auto name = pair[0].get<std::string>();
      const auto text = pair[1].get<std::string>();
      // A line break would start another header of the page's choosing.
      if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
          text.find_first_of("\r\n") != std::string::npos) {
        return invalid("headers", "invalid header `" + name + "`");
      }
      headers.emplace_back(name, text);
    }
    return std::optional<Headers>(std::move(headers));
  }

  Result<std::optional<std::chrono::milliseconds>> timeout() const {
    const auto* value = find("timeout");
    if (value == nullptr) return std::optional<std::chrono::milliseconds>();
    if (!is_count(*value)) return invalid("timeout", "expected milliseconds");
    // Any non-negative count is accepted, 0 included, with no upper limit.
    return std::optional(std::chrono::milliseconds(value->get<std::uint64_t>()));
  }

  Result<std::optional<std::string>> text(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) return std::optional<std::string>();
    if (!value->is_string()) return invalid(key, "expected a text");
    return std::optional(value->get<std::string>());
  }

  Result<bool> flag(std::string_view key) const {
    const auto* value = find(key);
    // A missing flag means false.
    if (value == nullptr) return false;
    if (!value->is_boolean()) return invalid(key, "expected true or false");
    return value->get<bool>();
  }

 private:
  const json& args_;
  std::string_view command_;
};

}  // namespace

Result<CheckArgs> parse_check_args(const json& args) {
  const Reader reader(args, "check");
  CheckArgs parsed;
  auto headers = reader.headers();
  if (!headers) return headers.error();
  // Headers are assigned only when given, so CheckArgs keeps its own default otherwise.
  if (*headers) parsed.headers = std::move(**headers);
  auto timeout = reader.timeout();
  if (!timeout) return timeout.error();
  parsed.timeout = *timeout;
  auto proxy = reader.text("proxy");
  if (!proxy) return proxy.error();
  parsed.proxy = std::move(*proxy);
  auto target = reader.text("target");
  if (!target) return target.error();
  parsed.target = std::move(*target);
  auto downgrades = reader.flag("allowDowngrades");
  if (!downgrades) return downgrades.error();
  parsed.allow_downgrades = *downgrades;
  return parsed;
}

// The command name is passed in because several commands share these arguments, and errors must
// name the one called.
Result<DownloadArgs> parse_download_args(const json& args, std::string_view command) {
  const Reader reader(args, command);
  DownloadArgs parsed;
  auto rid = reader.rid("rid");
  if (!rid) return rid.error();
  parsed.rid = *rid;
  auto headers = reader.headers();
  if (!headers) return headers.error();
  // Unlike the check command, the optional is kept as it is, given or not.
  parsed.headers = std::move(*headers);
  auto timeout = reader.timeout();
  if (!timeout) return timeout.error();
  parsed.timeout = *timeout;
  return parsed;
}

Result<InstallArgs> parse_install_args(const json& args) {
  const Reader reader(args, "install");
  // Both ids are required; when both are missing, only the error for updateRid is reported.
  auto update = reader.rid("updateRid");
  if (!update) return update.error();
  auto bytes = reader.rid("bytesRid");
  if (!bytes) return bytes.error();
  return InstallArgs{*update, *bytes};
}

}  // namespace tessaloom::updater
