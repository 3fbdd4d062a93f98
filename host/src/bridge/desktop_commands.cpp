/*
 * Registers the desktop-facing commands: opening a URL under the grant's scope, opening a path
 * through the shell with an allow-listed program, and posting notifications. Each handler reads
 * its arguments through Arguments and rejects on the first failure. It then builds an argument
 * list with open_command and hands it to the Desktop, whose failure text goes back to the page.
 * The Desktop and the error stream are held by reference, so they must outlive the table's
 * handlers.
 */
#include "bridge/desktop_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <regex>

#include "acl/glob.h"
#include "bridge/arguments.h"

namespace tessaloom::bridge {
namespace {

using nlohmann::json;

// The programs a page may name for "shell|open".
constexpr std::array<std::string_view, 11> kShellPrograms = {
    "open",    "start",   "xdg-open", "gio",           "gnome-open", "kde-open",
    "wslview", "Firefox", "Safari",   "Google Chrome", "Chromium"};

// An optional text argument: absent (or null) is none, anything but a text is an error.
Result<std::optional<std::string>> optional_text(const Arguments& args, const Call& call,
                                                 std::string_view key) {
  // Absence and null are checked on the raw JSON, so only a present, non-null value reaches
  // Arguments::text. That call supplies the type error naming the key and the command.
  const auto found = call.args.find(key);
  if (found == call.args.end() || found->is_null()) return std::optional<std::string>();
  auto text = args.text(key);
  if (!text) return text.error();
  return std::optional<std::string>(std::move(*text));
}

bool entry_matches(const acl::ScopeEntry& entry, std::string_view url,
                   const std::string* application) {
  if (!acl::glob_match(entry.url, url)) return false;
  // An entry without an application matches only calls that name none; an entry with an
  // application needs an exact match.
  if (!entry.application) return application == nullptr;
  return application && *application == *entry.application;
}

}  // namespace

std::string shell_validation_text() {
  return "Scoped command argument at position 0 was found, but failed regex validation " +
         std::string(kShellOpenPattern);
}

std::string not_allowed_to_open_text(std::string_view url, const std::string* application) {
  std::string text = "Not allowed to open url " + std::string(url);
  if (application) text += " with " + *application;
  return text;
}

bool scope_allows(const acl::Scope& scope, std::string_view url, const std::string* application) {
  // Deny entries are checked first, so a URL that is both allowed and denied is refused. An empty
  // scope allows nothing.
  for (const auto& entry : scope.deny) {
    if (entry_matches(entry, url, application)) return false;
  }
  for (const auto& entry : scope.allow) {
    if (entry_matches(entry, url, application)) return true;
  }
  return false;
}

bool shell_path_is_valid(std::string_view path) {
  static const std::regex pattern(std::string(kShellOpenPattern), std::regex::ECMAScript);
  return std::regex_search(path.begin(), path.end(), pattern);
}

std::vector<std::string> open_command(std::string_view target, const std::string* program) {
  if (!program) return {platform::kDefaultOpener, std::string(target)};
  // gio opens through its open subcommand; every other program gets the target as its only
  // argument.
  if (*program == "gio") return {"gio", "open", std::string(target)};
  return {*program, std::string(target)};
}

void add_opener_commands(CommandTable& table, const DesktopServices& services) {
  platform::Desktop& desktop = services.desktop;
  table.add("opener", "open_url", [&desktop](Call call, Reply reply) {
    const Arguments args(call);
    auto url = args.text("url");
    if (!url) return reply.reject(url.error().message);
    auto with = optional_text(args, call, "with");
    if (!with) return reply.reject(with.error().message);
    const std::string* application = with->has_value() ? &**with : nullptr;
    if (!scope_allows(call.scope, *url, application)) {
      return reply.reject(not_allowed_to_open_text(*url, application));
    }
    if (auto launched = desktop.launch(open_command(*url, application)); !launched) {
      return reply.reject(launched.error().message);
    }
    reply.resolve("null");
  });
}

void add_shell_commands(CommandTable& table, const DesktopServices& services) {
  platform::Desktop& desktop = services.desktop;
  table.add("shell", "open", [&desktop](Call call, Reply reply) {
    const Arguments args(call);
    auto path = args.text("path");
    if (!path) return reply.reject(path.error().message);
    // The path is validated before with is read, so a bad path is reported even when with is also
    // wrong.
    if (!shell_path_is_valid(*path)) return reply.reject(shell_validation_text());
    auto with = optional_text(args, call, "with");
    if (!with) return reply.reject(with.error().message);
    // A named program must equal one of kShellPrograms exactly; when none is named, open_command
    // uses the platform default opener.
    if (*with &&
        std::find(kShellPrograms.begin(), kShellPrograms.end(), **with) == kShellPrograms.end()) {
      return reply.reject("Not allowed to open " + *path + " with " + **with);
    }
    if (auto launched = desktop.launch(open_command(*path, with->has_value() ? &**with : nullptr));
        !launched) {
      return reply.reject(launched.error().message);
    }
    reply.resolve("null");
  });
}

void add_notification_commands(CommandTable& table, const DesktopServices& services) {
  table.add("notification", "notify",
            [&desktop = services.desktop, product = services.product_name,
             &errors = services.errors](Call call, Reply reply) {
              // The title defaults to the product name; body and sound stay unset unless they are
              // given as text.
              platform::DesktopNotification notification{product, std::nullopt, std::nullopt};
              const auto options = call.args.find("options");
              // A missing or non-object options value, or non-text fields inside it, is not an
              // error: those parts keep their defaults.
              if (options != call.args.end() && options->is_object()) {
                const auto text = [&](const char* key) -> std::optional<std::string> {
                  const auto found = options->find(key);
                  if (found == options->end() || !found->is_string()) return std::nullopt;
                  return found->get<std::string>();
                };
                if (auto title = text("title")) notification.title = std::move(*title);
                notification.body = text("body");
                notification.sound = text("sound");
              }
              // Answered at once; how the posting went is not the page's concern.
              reply.resolve("null");
              if (auto shown = desktop.notify(notification); !shown) {
                errors << "notification: " << shown.error().message << std::endl;
              }
            });
  table.add("notification", "request_permission",
            [](Call, Reply reply) { reply.resolve(json("granted").dump()); });
  table.add("notification", "is_permission_granted",
            [](Call, Reply reply) { reply.resolve("true"); });
}

}  // namespace tessaloom::bridge
