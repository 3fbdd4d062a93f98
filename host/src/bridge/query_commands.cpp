#include "bridge/query_commands.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bridge/arguments.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

Handler constant(std::string value) {
  return [answer = json(std::move(value)).dump()](Call, Reply reply) { reply.resolve(answer); };
}

// A path command over one `path` argument.
Handler on_path(json (*answer)(const fs::path&)) {
  return [answer](Call call, Reply reply) {
    auto path = Arguments(call).text("path");
    if (!path) return reply.reject(path.error().message);
    reply.resolve(answer(fs::path(*path)).dump());
  };
}

std::string without_trailing_slash(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

void add_app_commands(CommandTable& table, AppIdentity identity) {
  table.add("app", "name", constant(std::move(identity.name)));
  table.add("app", "version", constant(std::move(identity.version)));
  table.add("app", "identifier", constant(std::move(identity.identifier)));
}

void add_path_commands(CommandTable& table) {
  table.add("path", "basename", on_path([](const fs::path& path) {
              return json(fs::path(without_trailing_slash(path.string())).filename().string());
            }));
  table.add("path", "dirname", on_path([](const fs::path& path) {
              const auto parent = fs::path(without_trailing_slash(path.string())).parent_path();
              return json(parent.empty() ? "." : parent.string());
            }));
  table.add("path", "extname", on_path([](const fs::path& path) {
              const auto extension = path.filename().extension().string();
              return json(extension.empty() ? "" : extension.substr(1));
            }));
  table.add("path", "is_absolute",
            on_path([](const fs::path& path) { return json(path.is_absolute()); }));
  table.add("path", "normalize", on_path([](const fs::path& path) {
              const auto normal = without_trailing_slash(path.lexically_normal().string());
              return json(normal.empty() ? "." : normal);
            }));
  table.add("path", "join", [](Call call, Reply reply) {
    const auto paths = call.args.find("paths");
    if (paths == call.args.end() || !paths->is_array()) {
      return reply.reject(Arguments(call).invalid("paths", "expected a list of texts").message);
    }
    fs::path joined;
    for (const auto& part : *paths) {
      if (!part.is_string()) {
        return reply.reject(Arguments(call).invalid("paths", "expected a list of texts").message);
      }
      joined /= part.get<std::string>();
    }
    const auto normal = without_trailing_slash(joined.lexically_normal().string());
    reply.resolve(json(normal.empty() ? "." : normal).dump());
  });
}

}  // namespace tessaloom::bridge
