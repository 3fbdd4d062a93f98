# A throwaway PostgreSQL cluster from Debian's postgresql package: run as the
# postgres user in a temporary directory, listening on loopback only, with
# trust authentication (nothing but this machine can reach it). Sourced, not run.

postgres_bin() {
  local dir
  dir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$dir" ]; then
    echo "PostgreSQL is not installed (apt-get install postgresql)." >&2
    return 1
  fi
  echo "$dir"
}

as_postgres() {
  if [ "$(id -un)" = postgres ]; then "$@"; elif [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -u postgres "$@"; fi
}

# start_postgres PORT: starts a cluster; sets PG_CLUSTER_DIR and PG_ADMIN_URL.
start_postgres() {
  local port="$1" bin
  bin="$(postgres_bin)" || return 1
  PG_CLUSTER_DIR="$(mktemp -d /tmp/tessaloom-pg.XXXXXX)"
  chown postgres: "$PG_CLUSTER_DIR" 2>/dev/null || true
  as_postgres "$bin/initdb" -D "$PG_CLUSTER_DIR/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$PG_CLUSTER_DIR/initdb.log" 2>&1 || {
    cat "$PG_CLUSTER_DIR/initdb.log" >&2
    return 1
  }
  # Durability is not what a throwaway cluster is for; speed is.
  as_postgres "$bin/pg_ctl" -D "$PG_CLUSTER_DIR/data" -l "$PG_CLUSTER_DIR/server.log" -w \
    -o "-h 127.0.0.1 -p $port -k $PG_CLUSTER_DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" \
    start >/dev/null || {
    cat "$PG_CLUSTER_DIR/server.log" >&2
    return 1
  }
  PG_ADMIN_URL="postgres://postgres@127.0.0.1:$port/postgres"
  export PG_CLUSTER_DIR PG_ADMIN_URL
}

stop_postgres() {
  [ -n "${PG_CLUSTER_DIR:-}" ] && [ -d "$PG_CLUSTER_DIR" ] || return 0
  local bin
  bin="$(postgres_bin)" || return 0
  as_postgres "$bin/pg_ctl" -D "$PG_CLUSTER_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_CLUSTER_DIR"
  PG_CLUSTER_DIR=""
}
