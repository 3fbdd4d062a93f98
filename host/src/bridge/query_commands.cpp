/*
 * Registers the "app" and "path" commands. App answers are serialised once at registration and
 * replayed on every call. Path commands compute with std::filesystem's lexical operations and
 * resolve with a JSON text. Only resolve and resolve_directory read the environment: the working
 * directory, and the user or resource directories.
 */
#include "bridge/query_commands.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The JSON text is built once, so every call resolves with the same quoted string.
Handler constant(std::string value) {
  return [answer = json(std::move(value)).dump()](Call, Reply reply) { reply.resolve(answer); };
}

// A path command over one `path` argument.
Handler on_path(json (*answer)(const fs::path&)) {
  return [answer](Call call, Reply reply) {
    auto path = Arguments(call).text("path");
    // A missing or non-text path rejects with the message Arguments gives.
    if (!path) return reply.reject(path.error().message);
    reply.resolve(answer(fs::path(*path)).dump());
  };
}

// Strips trailing slashes but keeps a lone "/": "a/b//" becomes "a/b" and "/" stays "/".
std::string without_trailing_slash(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Joins `paths` onto `start` (an absolute part starts over) and normalises the result.
Handler on_paths(fs::path start) {
  return [start = std::move(start)](Call call, Reply reply) {
    const auto paths = call.args.find("paths");
    // A missing list and any non-text entry both reject with the same reason.
    if (paths == call.args.end() || !paths->is_array()) {
      return reply.reject(Arguments(call).invalid("paths", "expected a list of texts").message);
    }
    fs::path joined = start;
    for (const auto& part : *paths) {
      if (!part.is_string()) {
        return reply.reject(Arguments(call).invalid("paths", "expected a list of texts").message);
      }
      // fs::path's /= starts over on an absolute part, so ["a", "/b", "c"] gives "/b/c".
      joined /= part.get<std::string>();
    }
    const auto normal = without_trailing_slash(joined.lexically_normal().string());
    // An empty join normalises to an empty text, which is answered as ".".
    reply.resolve(json(normal.empty() ? "." : normal).dump());
  };
}

}  // namespace

void add_app_commands(CommandTable& table, AppIdentity identity) {
  table.add("app", "name", constant(std::move(identity.name)));
  table.add("app", "version", constant(std::move(identity.version)));
  table.add("app", "identifier", constant(std::move(identity.identifier)));
  table.add("app", "bundle_type",
            [answer = json(identity.bundle_type ? json(*identity.bundle_type) : json()).dump()](
                Call, Reply reply) { reply.resolve(answer); });
  table.add("app", "shell_version", constant(std::move(identity.shell_version)));
}

void add_path_commands(CommandTable& table, PathPlaces places) {
  table.add("path", "basename", on_path([](const fs::path& path) {
              // The trailing slash goes first because filename() of "a/b/" is empty; "a/b/" gives
              // "b".
              return json(fs::path(without_trailing_slash(path.string())).filename().string());
            }));
  table.add("path", "dirname", on_path([](const fs::path& path) {
              // A bare name has an empty parent, answered as "."; "/a/" gives "/".
              const auto parent = fs::path(without_trailing_slash(path.string())).parent_path();
              return json(parent.empty() ? "." : parent.string());
            }));
  table.add("path", "extname", on_path([](const fs::path& path) {
              const auto extension = path.filename().extension().string();
              // The leading dot is dropped: "x.tar.gz" gives "gz" and "x" gives "".
              return json(extension.empty() ? "" : extension.substr(1));
            }));
  table.add("path", "is_absolute",
            on_path([](const fs::path& path) { return json(path.is_absolute()); }));
  table.add("path", "normalize", on_path([](const fs::path& path) {
              const auto normal = without_trailing_slash(path.lexically_normal().string());
              return json(normal.empty() ? "." : normal);
            }));
  table.add("path", "join", on_paths(fs::path()));
  // Resolved against the host's working directory, as a shell's resolve does.
  table.add("path", "resolve", [](Call call, Reply reply) {
    std::error_code error;
    auto current = fs::current_path(error);
    if (error) return reply.reject("cannot read the working directory: " + error.message());
    // Reuses on_paths with the working directory as the start, so an absolute part still starts
    // over.
    on_paths(std::move(current))(std::move(call), std::move(reply));
  });
  table.add("path", "resolve_directory", [places = std::move(places)](Call call, Reply reply) {
    const Arguments args(call);
    auto directory = args.text("directory");
    if (!directory) return reply.reject(directory.error().message);
    // Only "resource" is answered from places; every other name goes to platform::user_directory,
    // whose error rejects.
    auto base = *directory == "resource"
                    ? Result<fs::path>(places.resources)
                    : platform::user_directory(*directory, places.application_id, places.env);
    if (!base) return reply.reject(base.error().message);
    const auto path = call.args.find("path");
    // A missing or null path answers with the directory itself.
    if (path != call.args.end() && !path->is_null()) {
      if (!path->is_string()) return reply.reject(args.invalid("path", "expected a text").message);
      *base /= path->get<std::string>();
    }
    reply.resolve(json(without_trailing_slash(base->lexically_normal().string())).dump());
  });
}

}  // namespace tessaloom::bridge
