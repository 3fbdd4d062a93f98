#!/usr/bin/env bash
# Runs two Workspace service instances on one throwaway PostgreSQL cluster, as
# a team deployment behind a load balancer would: either instance serves any
# request, and each hears the other's events. Both serve the built web client.
# Usage: bash scripts/run-cluster.sh   (Ctrl+C stops both and the cluster)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/postgres.sh"
setup_all
build_web

PG_PORT="${CLUSTER_PG_PORT:-55440}"
PORTS=("${CLUSTER_PORT_1:-3001}" "${CLUSTER_PORT_2:-3002}")
export DEMO_PASSWORD="${DEMO_PASSWORD:-tessaloom-demo}"
STORAGE_DIR="$(mktemp -d /tmp/tessaloom-storage.XXXXXX)"

pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  stop_postgres
  rm -rf "$STORAGE_DIR"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

log "Starting a throwaway PostgreSQL cluster on 127.0.0.1:$PG_PORT"
start_postgres "$PG_PORT"
psql -q "$PG_ADMIN_URL" -c "CREATE DATABASE tessaloom"
DATABASE_URL="${PG_ADMIN_URL%/postgres}/tessaloom"

# start_instance N SEED: starts instance N and waits until it answers.
start_instance() {
  local index="$1" seed="$2" port="${PORTS[$1]}"
  PORT="$port" DATABASE_URL="$DATABASE_URL" STORAGE_DIR="$STORAGE_DIR" SEED_DEMO="$seed" \
    CLIENT_DIST="$REPO_ROOT/dist" DEV_OUTBOX=1 DEV_SIGN_IN=1 \
    node "$REPO_ROOT/service/dist/main.js" &
  pids+=($!)
  for _ in $(seq 1 300); do
    if ! kill -0 "${pids[$index]}" 2>/dev/null; then
      echo "Instance $((index + 1)) stopped during start-up; see its message above." >&2
      exit 1
    fi
    curl -s -o /dev/null "http://127.0.0.1:$port/" && return 0
    sleep 0.1
  done
  echo "Instance $((index + 1)) did not answer on port $port within 30 s." >&2
  exit 1
}

# The first instance seeds the demo team; the second starts on the seeded database.
log "Starting two service instances"
start_instance 0 1
start_instance 1 0

cat <<MESSAGE

  Two Tessaloom service instances share one PostgreSQL database:
    instance 1: http://127.0.0.1:${PORTS[0]}/
    instance 2: http://127.0.0.1:${PORTS[1]}/
  Demo sign-in: demo@tessaloom.local / $DEMO_PASSWORD
  Press Ctrl+C to stop both instances and the cluster.

MESSAGE
wait
