/*
 * Turns build settings and linked tables into a HostConfig. It checks both origins and the domain
 * first and stops at the first bad one. It then fixes the identity and the single main window,
 * fills the updater block with a default endpoint when none is given, and gives the development
 * certificate to both the windows and the updater.
 */
#include "config/host_config.h"

#include "platform/origin.h"

namespace tessaloom::config {
namespace {

// An https origin without path, query or fragment ("https://host[:port]", a trailing "/"
// tolerated).
Result<platform::Origin> https_origin(const std::string& name, const std::string& text) {
  auto origin = platform::parse_origin(text);
  const bool exact = origin && (text == origin->serialise() || text == origin->serialise() + "/");
  if (!origin || origin->scheme != "https" || !exact) {
    return fail("the " + name + " `" + text + "` is not an https origin");
  }
  return origin;
}

}  // namespace

Result<HostConfig> make_host_config(const BuildSettings& settings, const CompiledTables& tables) {
  const auto service = https_origin("service origin", settings.service_origin);
  if (!service) return service.error();
  // The development origin must be a valid https origin even when no development certificate is
  // set.
  const auto dev = https_origin("development origin", settings.dev_origin);
  if (!dev) return dev.error();
  if (settings.registrable_domain.empty()) return fail("the registrable domain is empty");

  HostConfig config;
  config.identity = {
      .product_name = "Tessaloom", .version = "3.1.53", .identifier = "com.tessaloom.org"};
  // The serialised form drops any trailing "/", so the main URL below ends in exactly one.
  config.service_origin = service->serialise();
  config.registrable_domain = settings.registrable_domain;
  config.dev_origin = dev->serialise();

  platform::WindowSetup main;
  main.label = "main";
  main.title = config.identity.product_name;
  main.url = config.service_origin + "/";
  main.inner_size = {1600, 900};
  main.zoom_hotkeys_enabled = false;
  main.incognito = false;
  main.drag_drop_enabled = true;
  config.windows.push_back({.create_at_start = true, .setup = std::move(main)});

  config.updater.endpoints = settings.updater_endpoints;
  // With no endpoints configured, the updater falls back to one file on the service origin.
  if (config.updater.endpoints.empty()) {
    config.updater.endpoints.push_back(config.service_origin + "/update-metadata.json");
  }
  config.updater.pubkey = settings.updater_pubkey;
  config.updater.dangerous_insecure_transport_protocol = settings.updater_insecure_transport;

  config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                         "icons/icon.icns", "icons/icon.ico"};
  if (!settings.dev_certificate_pem.empty()) {
    // The certificate is bound to the development origin's host only.
    config.trusted_certificates.push_back({dev->host, settings.dev_certificate_pem});
  }
  // The updater receives its own copy of the same certificate list.
  config.updater.trusted_certificates = config.trusted_certificates;
  config.packaged_assets = tables.packaged_assets;
  config.permission_set = tables.permission_set;
  return config;
}

}  // namespace tessaloom::config
