/*
 * Holds the three origin settings compiled in from build-time macros as one shared constant.
 */
#include "acl/permission_set.h"

namespace tessaloom::acl {

const BuildSettings& build_settings() {
  static constexpr BuildSettings kSettings{
      TESSALOOM_SERVICE_ORIGIN,
      TESSALOOM_REGISTRABLE_DOMAIN,
      TESSALOOM_DEV_ORIGIN,
  };
  return kSettings;
}

}  // namespace tessaloom::acl
