#pragma once

#include <string>
#include <vector>

namespace tessaloom::config {

// The values fixed when the host is built (CMake cache variables TESSALOOM_*).
struct BuildSettings {
  std::string service_origin;      // the main window's start origin
  std::string registrable_domain;  // the service's domain the permission set grants
  std::string dev_origin;          // the second granted remote origin
  std::vector<std::string> updater_endpoints;
  std::string updater_pubkey;
  bool updater_insecure_transport = false;
  std::string dev_certificate_pem;  // trusted for the development origin's host only; may be empty
};

// Generated per executable from its build settings (see cmake/TessaloomBuildSettings.cmake).
BuildSettings compiled_build_settings();

}  // namespace tessaloom::config
