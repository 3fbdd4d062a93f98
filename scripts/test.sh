#!/usr/bin/env bash
# Runs every test suite of the repository. Usage: bash scripts/test.sh
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
set -e
setup_all
set +e

cd "$REPO_ROOT"
failed=()

stage() {
  local name="$1"
  shift
  log "$name"
  if ! "$@"; then
    failed+=("$name")
  fi
}

stage "Code generation is up to date" npm run --silent codegen:check
stage "Lint" npx eslint .
stage "Formatting" npx prettier --check .
stage "Type check" npx tsc -b
stage "Client unit tests" npx vitest run
stage "Service tests" npm test -w service --silent
stage "Build" build_web
stage "End-to-end tests (Chromium)" npx vitest run --config e2e/vitest.config.ts

if [ -f "$REPO_ROOT/host/CMakeLists.txt" ]; then
  stage "Host tests" bash "$REPO_ROOT/scripts/test-host.sh"
fi

echo
if [ "${#failed[@]}" -ne 0 ]; then
  echo "Failed stages: ${failed[*]}"
  exit 1
fi
echo "All test stages passed."
