/*
 * Drives the updater's check, download and install steps for a page and keeps their state in the
 * shared resource table. check fetches release metadata, decides whether it is an update, picks
 * the download for the platform and stores an UpdateRecord whose resource id goes back to the
 * page. download stores the fetched bytes as another resource, and install takes both ids.
 * download_and_install fetches and installs in one call without storing the bytes.
 */
#include "updater/updater.h"

#include "updater/bundle.h"
#include "updater/release_check.h"

namespace tessaloom::updater {
namespace {

Error invalid_resource(Rid rid) {
  return fail("resource id " + std::to_string(rid) + " is invalid");
}

nlohmann::json text_or_null(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

}  // namespace

Updater::Updater(UpdaterOptions options, bridge::ResourceTable& resources)
    : options_(std::move(options)), resources_(resources) {
  // Falls back to running_executable when no locator was supplied, so check can always call it.
  if (!options_.locate_executable) options_.locate_executable = running_executable;
}

Result<nlohmann::json> Updater::check(const CheckArgs& args) {
  if (options_.endpoints.empty()) return fail(std::string(kNoEndpoints));
  // A page's own target names its platform key too.
  const std::string target = args.target.value_or(std::string(kTargetOs));
  // When a page passes a target, that string serves both as the endpoint's target and as the
  // platform key used to pick the download.
  const std::string key = args.target.value_or(platform_key());
  const auto executable = options_.locate_executable();
  // The bundle path is resolved before any network request, so a missing path fails without
  // contacting any endpoint.
  if (!executable) return fail(std::string(kNoBundlePath));
  auto bundle = bundle_path_of(*executable);
  if (!bundle) return bundle.error();

  const CheckRequest request{
      .endpoints = options_.endpoints,
      .current_version = options_.current_version,
      .target = target,
      .arch = std::string(kTargetArch),
      .headers = args.headers,
      .timeout = args.timeout,
      .proxy = args.proxy,
      .trusted_certificates = options_.trusted_certificates,
  };
  auto found = fetch_release(request);
  if (!found) return found.error();
  // Null tells the page there is no update, either because of a 204 or, below, because the release
  // is not an update.
  if (!found->has_value()) return nlohmann::json(nullptr);
  const auto& release = (*found)->metadata;

  // The configured current version is parsed only after a release was found, so a malformed
  // setting shows up only then.
  const auto current = parse_version(options_.current_version);
  if (!current) return current.error();
  if (!is_update(*current, release.version, args.allow_downgrades)) return nlohmann::json(nullptr);
  auto download = pick_download(release, key);
  if (!download) return download.error();

  auto update = std::make_shared<UpdateRecord>();
  if (release.pub_date) {
    auto date = format_rfc3339(*release.pub_date);
    if (!date) return date.error();
    update->date = std::move(*date);
  }
  update->current_version = options_.current_version;
  update->version = release.version.to_string();
  update->body = release.notes;
  update->download_url = std::move(download->url);
  update->signature = std::move(download->signature);
  update->raw_json = (*found)->raw;
  update->target = key;
  update->bundle = std::move(*bundle);
  update->headers = args.headers;
  update->timeout = args.timeout;
  update->proxy = args.proxy;

  nlohmann::json metadata = {
      {"currentVersion", update->current_version},
      {"version", update->version},
      {"date", text_or_null(update->date)},
      {"body", text_or_null(update->body)},
      {"rawJson", update->raw_json},
  };
  // The record is stored and its rid added last, after every step that could fail.
  metadata["rid"] = resources_.add(std::move(update));
  return metadata;
}

Result<std::shared_ptr<UpdateRecord>> Updater::record(Rid rid) const {
  auto update = resources_.get<UpdateRecord>(rid);
  if (!update) return invalid_resource(rid);
  return update;
}

Result<std::vector<std::uint8_t>> Updater::fetch_archive(const UpdateRecord& update,
                                                         const DownloadArgs& args,
                                                         const DownloadEvents& events) const {
  HttpRequest request{
      .url = update.download_url,
      .headers = args.headers.value_or(update.headers),
      .timeout = args.timeout ? args.timeout : update.timeout,
      .proxy = update.proxy,
      .trusted_certificates = options_.trusted_certificates,
  };
  return download_release(std::move(request), events);
}

Result<Rid> Updater::download(const DownloadArgs& args, const DownloadEvents& events) {
  const auto update = record(args.rid);
  if (!update) return update.error();
  auto bytes = fetch_archive(**update, args, events);
  if (!bytes) return bytes.error();
  auto downloaded = std::make_shared<DownloadedBytes>();
  downloaded->bytes = std::move(*bytes);
  return resources_.add(std::move(downloaded));
}

Result<void> Updater::install(const InstallArgs& args) {
  const auto update = record(args.update_rid);
  if (!update) return update.error();
  const auto downloaded = resources_.get<DownloadedBytes>(args.bytes_rid);
  if (!downloaded) return invalid_resource(args.bytes_rid);
  (void)resources_.close(args.bytes_rid);
  return install_update(downloaded->bytes, options_.pubkey, (*update)->signature, (*update)->bundle,
                        options_.install_ops);
}

Result<void> Updater::download_and_install(const DownloadArgs& args, const DownloadEvents& events) {
  const auto update = record(args.rid);
  if (!update) return update.error();
  const auto bytes = fetch_archive(**update, args, events);
  if (!bytes) return bytes.error();
  return install_update(*bytes, options_.pubkey, (*update)->signature, (*update)->bundle,
                        options_.install_ops);
}

}  // namespace tessaloom::updater
