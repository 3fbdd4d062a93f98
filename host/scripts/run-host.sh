#!/usr/bin/env bash
# Builds the desktop host and opens its main window on the local Workspace service.
#   host/scripts/run-host.sh
# The service is expected on the development origin (https://localhost:3000), started with
# TLS_CERT=build/dev-cert/localhost.crt TLS_KEY=build/dev-cert/localhost.key; the host
# trusts that certificate for "localhost" only. Without a display the host runs under
# xvfb-run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build/host
cert_dir=$root/build/dev-cert

"$root/host/scripts/make-dev-cert.sh" "$cert_dir"
cmake -S "$root/host" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DTESSALOOM_DEV_CERT="$cert_dir/localhost.crt"
cmake --build "$build" -j2 --target tessaloom-host

origin=$(sed -n 's/^TESSALOOM_SERVICE_ORIGIN:STRING=//p' "$build/CMakeCache.txt")
if ! curl -s -o /dev/null --max-time 3 --cacert "$cert_dir/localhost.crt" "$origin/"; then
  echo "note: nothing answers at $origin yet; the window shows a load error until the service runs"
fi

if [[ -z "${DISPLAY:-}" ]]; then
  echo "no display: running the host under xvfb-run"
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$build/tessaloom-host"
fi
exec "$build/tessaloom-host"
