#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/shell.h"

namespace tessaloom::config {

// The update installer's settings block.
struct UpdaterSettings {
  std::vector<std::string> endpoints;            // tried in this order
  std::string pubkey;                            // Base64 minisign public key
  std::string windows_install_mode = "passive";  // another platform's installer option
  bool dangerous_insecure_transport_protocol = false;
  bool active = true;
  bool dialog = true;
  // The development certificate, for the development host only (as the windows trust it).
  std::vector<platform::TrustedCertificate> trusted_certificates;
};

// The update installer's start-up check: unless plain http is explicitly allowed, every
// endpoint must use https.
Result<void> check_updater_settings(const UpdaterSettings& settings);

}  // namespace tessaloom::config
