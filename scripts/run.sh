#!/usr/bin/env bash
# Runs Tessaloom locally: the Workspace service with a demo team, serving the
# built web client. Usage: bash scripts/run.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
setup_all
build_web

PORT="${PORT:-3000}"
DATA_DIR="$REPO_ROOT/.run"
mkdir -p "$DATA_DIR"
export DEMO_PASSWORD="${DEMO_PASSWORD:-tessaloom-demo}"

log "Starting the local Workspace service"
PORT="$PORT" DB_PATH="$DATA_DIR/tessaloom.db" SEED_DEMO=1 CLIENT_DIST="$REPO_ROOT/dist" \
  node "$REPO_ROOT/service/dist/main.js" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true' EXIT INT TERM

for _ in $(seq 1 100); do
  if curl -sk -o /dev/null "http://127.0.0.1:$PORT/"; then break; fi
  sleep 0.1
done

cat <<MESSAGE

  Tessaloom is running at http://localhost:$PORT/
  Demo sign-in: demo@tessaloom.local / $DEMO_PASSWORD
  Press Ctrl+C to stop.

MESSAGE
wait "$service_pid"
