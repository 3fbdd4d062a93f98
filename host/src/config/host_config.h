#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/build_settings.h"
#include "config/updater_settings.h"
#include "platform/result.h"
#include "platform/shell.h"

namespace tessaloom::assets {
class AssetTable;
}
namespace tessaloom::acl {
struct PermissionSet;
}

namespace tessaloom::config {

struct Identity {
  std::string product_name;
  std::string version;     // a semantic version
  std::string identifier;  // the bundle identifier; sender of desktop notifications
};

struct WindowConfig {
  bool create_at_start = false;
  platform::WindowSetup setup;
};

// What the packaged pages are served with; nothing is configured in this build.
struct SecuritySettings {
  std::optional<std::string> content_security_policy;
  bool freeze_prototype = false;
  bool asset_protocol = false;
  bool global_bridge_namespace = false;  // no `__HOST__` object, only `__HOST_INTERNALS__`
};

// The host's configuration: compiled in, materialised once at start, immutable afterwards.
struct HostConfig {
  Identity identity;
  std::vector<WindowConfig> windows;
  std::string service_origin;
  std::string registrable_domain;
  std::string dev_origin;
  SecuritySettings security;
  UpdaterSettings updater;
  std::vector<std::string> bundle_icons;  // used only when packaging
  // For the local development service only.
  std::vector<platform::TrustedCertificate> trusted_certificates;
  // Generated at build time and linked in; null in builds (and tests) without them.
  const assets::AssetTable* packaged_assets = nullptr;
  const acl::PermissionSet* permission_set = nullptr;
};

// The parts of the record that are not plain values: tables generated at build time.
struct CompiledTables {
  const assets::AssetTable* packaged_assets = nullptr;
  const acl::PermissionSet* permission_set = nullptr;
};

// Builds the record from the build settings; fails if a setting cannot be what it names.
Result<HostConfig> make_host_config(const BuildSettings& settings, const CompiledTables& tables);

}  // namespace tessaloom::config
