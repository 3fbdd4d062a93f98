#!/usr/bin/env bash
# Runs every test suite of the repository. Usage: bash scripts/test.sh
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/postgres.sh"
set -e
setup_all
set +e

cd "$REPO_ROOT"
failed=()
failed_logs=()
durations=()
LOG_DIR="$(mktemp -d)"

# Each stage's output is kept so that a failure can be repeated at the very
# end, where it is not buried under the stages that ran after it.
stage() {
  local name="$1"
  shift
  log "$name"
  local logfile="$LOG_DIR/stage-${#failed_logs[@]}-$RANDOM.log"
  local started=$SECONDS
  if ! "$@" 2>&1 | tee "$logfile"; then
    failed+=("$name")
    failed_logs+=("$logfile")
  fi
  durations+=("$(printf '%6ss  %s' "$((SECONDS - started))" "$name")")
}

# A throwaway PostgreSQL cluster for the service suite's second run and the
# browser tests of several instances; it goes whatever the tests did.
postgres_ready=0
trap 'stop_postgres; rm -rf "$LOG_DIR"' EXIT
if start_postgres "${TEST_POSTGRES_PORT:-55439}"; then
  postgres_ready=1
  export TEST_DATABASE_URL="$PG_ADMIN_URL"
fi

# The service suite again, each test service on a PostgreSQL database of its own.
service_tests_on_postgres() {
  if [ "$postgres_ready" -ne 1 ]; then
    echo "The throwaway PostgreSQL cluster did not start."
    return 1
  fi
  npm test -w service --silent
}

# Vitest's summary of failed tests when there is one, otherwise the stage's tail.
failure_digest() {
  local logfile="$1"
  local plain
  plain="$(sed -E 's/\x1b\[[0-9;]*m//g' "$logfile")"
  if grep -q "Failed Tests" <<<"$plain"; then
    sed -n '/Failed Tests/,$p' <<<"$plain" | grep -v '^\s*$' | head -n 80
  else
    tail -n 40 <<<"$plain"
  fi
}

stage "Code generation is up to date" npm run --silent codegen:check
stage "Lint" npx eslint .
stage "Formatting" npx prettier --check .
stage "Type check" npx tsc -b
stage "Client unit tests" npx vitest run
stage "Service tests (SQLite)" env -u TEST_DATABASE_URL npm test -w service --silent
stage "Service tests (PostgreSQL)" service_tests_on_postgres
stage "Build" build_web
stage "End-to-end tests (Chromium)" npx vitest run --config e2e/vitest.config.ts

if [ -f "$REPO_ROOT/host/CMakeLists.txt" ]; then
  stage "Host tests" bash "$REPO_ROOT/scripts/test-host.sh"
fi

echo
echo "Stage durations:"
printf '%s\n' "${durations[@]}"
echo
if [ "${#failed[@]}" -ne 0 ]; then
  for i in "${!failed[@]}"; do
    echo "---- What failed in: ${failed[$i]}"
    failure_digest "${failed_logs[$i]}"
  done
  echo "Failed stages: ${failed[*]}"
  exit 1
fi
echo "All test stages passed."
