/*
 * Registers the updater group's four commands in the bridge command table. Each handler parses its
 * JSON arguments on the calling thread and rejects the page's promise at once when they are
 * malformed. The two download commands also open the page's onEvent channel before any work
 * starts. The blocking work then goes to services.run_on_worker, which receives the Reply and
 * settles it with a JSON result or an error message. Every handler captures its own copy of
 * CommandServices, so the shared updater and the callbacks stay reachable for as long as the table
 * holds the handler.
 */
#include "updater/commands.h"

namespace tessaloom::updater {
namespace {

using bridge::Call;
using bridge::Reply;
using nlohmann::json;

// The reply travels to the worker in a shared pointer because the runner's tasks are
// copyable; a task dropped unrun still rejects the page's promise.
void on_worker(const CommandServices& services, Reply reply, std::function<void(Reply&)> work) {
  auto pending = std::make_shared<Reply>(std::move(reply));
  services.run_on_worker([pending, work = std::move(work)] { work(*pending); });
}

// Maps a void outcome onto the page's promise: a failure rejects with its message, and a success
// resolves with the JSON text null.
void settle(Reply& reply, const Result<void>& outcome) {
  if (!outcome) return reply.reject(outcome.error().message);
  reply.resolve("null");
}

// A missing or null onEvent fails with the same message shape as the argument parsers, naming the
// command; any other value goes to open_channel, which decides whether it names a channel of the
// calling page.
Result<DownloadEvents> channel_of(const CommandServices& services, const Call& call,
                                  std::string_view command) {
  const auto found = call.args.find("onEvent");
  if (found == call.args.end() || found->is_null()) {
    return fail("invalid args `onEvent` for command `" + std::string(command) +
                "`: missing required key onEvent");
  }
  return services.open_channel(call, *found);
}

}  // namespace

void add_updater_commands(bridge::CommandTable& table, CommandServices services) {
  table.add_group("updater");

  table.add("updater", "check", [services](Call call, Reply reply) {
    auto args = parse_check_args(call.args);
    if (!args) return reply.reject(args.error().message);
    // The parsed args are moved into the worker task because nothing on this thread uses them
    // again.
    on_worker(services, std::move(reply), [services, args = std::move(*args)](Reply& reply) {
      const auto metadata = services.updater->check(args);
      if (!metadata) return reply.reject(metadata.error().message);
      // On success the release metadata is serialized with dump() and becomes the resolved value.
      reply.resolve(metadata->dump());
    });
  });

  table.add("updater", "download", [services](Call call, Reply reply) {
    auto args = parse_download_args(call.args, "download");
    if (!args) return reply.reject(args.error().message);
    // The channel is opened only after the arguments parse, so a malformed rid is reported before
    // a missing onEvent.
    auto events = channel_of(services, call, "download");
    if (!events) return reply.reject(events.error().message);
    on_worker(services, std::move(reply),
              [services, args = *args, events = std::move(*events)](Reply& reply) {
                const auto rid = services.updater->download(args, events);
                if (!rid) return reply.reject(rid.error().message);
                // Whatever download returns is converted to JSON and its text becomes the resolved
                // value.
                reply.resolve(json(*rid).dump());
              });
  });

  table.add("updater", "install", [services](Call call, Reply reply) {
    const auto args = parse_install_args(call.args);
    if (!args) return reply.reject(args.error().message);
    on_worker(services, std::move(reply), [services, args = *args](Reply& reply) {
      // install resolves with null on success, through settle.
      settle(reply, services.updater->install(args));
    });
  });

  table.add("updater", "download_and_install", [services](Call call, Reply reply) {
    auto args = parse_download_args(call.args, "download_and_install");
    if (!args) return reply.reject(args.error().message);
    auto events = channel_of(services, call, "download_and_install");
    if (!events) return reply.reject(events.error().message);
    on_worker(services, std::move(reply),
              [services, args = *args, events = std::move(*events)](Reply& reply) {
                // The combined command reports progress on the same channel and resolves with null
                // once the install finishes.
                settle(reply, services.updater->download_and_install(args, events));
              });
  });
}

}  // namespace tessaloom::updater
