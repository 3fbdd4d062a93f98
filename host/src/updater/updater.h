#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/resource_table.h"
#include "platform/result.h"
#include "updater/command_args.h"
#include "updater/download.h"
#include "updater/install.h"

namespace tessaloom::updater {

// What the update installer needs of the host configuration.
struct UpdaterOptions {
  std::vector<std::string> endpoints;
  std::string pubkey;                                                // Base64 minisign public key
  std::string current_version;                                       // the host's version
  std::function<Result<std::filesystem::path>()> locate_executable;  // the running one
  InstallOps install_ops{};
  // Development TLS only (the host's development certificate): see HttpRequest.
  std::vector<platform::TrustedCertificate> trusted_certificates{};
};

// A release found by "check", held by the page under its resource number.
struct UpdateRecord final : bridge::Resource {
  std::string current_version;
  std::string version;
  std::optional<std::string> date;
  std::optional<std::string> body;
  std::string download_url;
  std::string signature;
  nlohmann::json raw_json;
  std::string target;
  std::filesystem::path bundle;
  Headers headers;
  std::optional<std::chrono::milliseconds> timeout;
  std::optional<std::string> proxy;
};

// The downloaded archive of "download", held until "install" (or "resources|close").
struct DownloadedBytes final : bridge::Resource {
  std::vector<std::uint8_t> bytes;
};

// The commands of the "updater" group. Each runs on the calling worker thread and answers
// with a value or the error text the page's promise is rejected with.
class Updater {
 public:
  Updater(UpdaterOptions options, bridge::ResourceTable& resources);

  // The metadata object for the page ({"rid", "currentVersion", "version", "date", "body",
  // "rawJson"}), or null when there is no update.
  Result<nlohmann::json> check(const CheckArgs& args);
  // The resource number of the downloaded bytes.
  Result<Rid> download(const DownloadArgs& args, const DownloadEvents& events);
  // Releases the bytes afterwards, whatever the outcome.
  Result<void> install(const InstallArgs& args);
  Result<void> download_and_install(const DownloadArgs& args, const DownloadEvents& events);

 private:
  Result<std::shared_ptr<UpdateRecord>> record(Rid rid) const;
  Result<std::vector<std::uint8_t>> fetch_archive(const UpdateRecord& update,
                                                  const DownloadArgs& args,
                                                  const DownloadEvents& events) const;

  UpdaterOptions options_;
  bridge::ResourceTable& resources_;
};

}  // namespace tessaloom::updater
