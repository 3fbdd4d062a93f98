#!/usr/bin/env bash
# Runs Tessaloom locally: the Workspace service with a demo team on the
# development origin (https://localhost:3000), serving the built web client,
# then the desktop host's main window on it. Usage: bash scripts/run.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup_all
build_web

PORT=3000
DATA_DIR="$REPO_ROOT/.run"
CERT_DIR="$REPO_ROOT/build/dev-cert"
mkdir -p "$DATA_DIR"
export DEMO_PASSWORD="${DEMO_PASSWORD:-tessaloom-demo}"

# A self-signed certificate for localhost; the host trusts it for that name only.
"$REPO_ROOT/host/scripts/make-dev-cert.sh" "$CERT_DIR"

log "Starting the local Workspace service"
PORT="$PORT" DB_PATH="$DATA_DIR/tessaloom.db" SEED_DEMO=1 CLIENT_DIST="$REPO_ROOT/dist" \
  DEV_OUTBOX=1 DEV_SIGN_IN=1 \
  TLS_CERT="$CERT_DIR/localhost.crt" TLS_KEY="$CERT_DIR/localhost.key" \
  node "$REPO_ROOT/service/dist/main.js" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true' EXIT INT TERM

# Wait for the service to answer; stop with its own error if it exits first
# (for example when port 3000 is taken).
ready=0
for _ in $(seq 1 300); do
  if ! kill -0 "$service_pid" 2>/dev/null; then
    echo "The local service stopped during start-up; see its message above." >&2
    exit 1
  fi
  if curl -s -o /dev/null --cacert "$CERT_DIR/localhost.crt" "https://localhost:$PORT/"; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ "$ready" -ne 1 ]; then
  echo "The local service did not answer on https://localhost:$PORT/ within 30 s." >&2
  exit 1
fi

cat <<MESSAGE

  Tessaloom is running at https://localhost:$PORT/
  (a browser will warn about the local self-signed certificate; the desktop host trusts it)
  Demo sign-in: demo@tessaloom.local / $DEMO_PASSWORD
  Mails the service sends (verification, password reset): https://localhost:$PORT/dev/outbox

MESSAGE

log "Opening the desktop host (close its window or press Ctrl+C to stop)"
"$REPO_ROOT/host/scripts/run-host.sh"
