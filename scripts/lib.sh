# Shared set-up for the run and test commands. Sourced, not run.
# Every step checks before it works, so a second run is quick.

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export REPO_ROOT

log() { printf '\033[1m==> %s\033[0m\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

APT_PACKAGES=(
  build-essential cmake pkg-config git curl openssl ca-certificates
  libwebkit2gtk-4.1-dev libgtk-3-dev
  libgtest-dev libgmock-dev
  libbrotli-dev libsodium-dev libcurl4-openssl-dev libarchive-dev nlohmann-json3-dev libasio-dev
  liburiparser-dev libssl-dev minisign libgdk-pixbuf-2.0-dev openbox
  python3 chromium xvfb xauth dbus fonts-noto-color-emoji
  postgresql
)

ensure_apt_packages() {
  local missing=()
  local package
  for package in "${APT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return
  fi
  log "Installing Debian packages: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

ensure_node() {
  if ! command -v node >/dev/null 2>&1; then
    echo "Node.js 20.19 or newer is required (node was not found)." >&2
    exit 1
  fi
  local version
  version="$(node -p 'process.versions.node')"
  if ! node -e 'const [a,b]=process.versions.node.split(".").map(Number);process.exit(a>20||(a===20&&b>=19)?0:1)'; then
    echo "Node.js 20.19 or newer is required (found $version)." >&2
    exit 1
  fi
}

# npm ci only when the lock file changed since the last install.
ensure_node_modules() {
  local stamp="$REPO_ROOT/node_modules/.tessaloom-lock-stamp"
  local want
  want="$(sha256sum "$REPO_ROOT/package-lock.json" | cut -d' ' -f1)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return
  fi
  log "Installing npm packages (npm ci)"
  (cd "$REPO_ROOT" && npm ci --no-audit --no-fund)
  echo "$want" >"$stamp"
}

build_web() {
  log "Building the web client and the local service"
  (cd "$REPO_ROOT" && npm run build --silent && npm run build -w service --silent)
}

setup_all() {
  ensure_apt_packages
  ensure_node
  ensure_node_modules
}
