#!/usr/bin/env bash
# Builds the desktop host and runs its CTest suites: the full build (window tests
# under Xvfb when there is no display), then the pure cores under ASan and UBSan.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$REPO_ROOT/host"

status=0
for preset in default asan ubsan; do
  log "Host: $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" || status=1
done
exit "$status"
