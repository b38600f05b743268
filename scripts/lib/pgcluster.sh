# Shell functions for a private PostgreSQL 15 cluster that listens on a Unix socket only.
# Used by the embedded default database (scripts/run) and by the test cluster.
# As root the server runs as the "postgres" system user.

PGBIN="${PGBIN:-/usr/lib/postgresql/15/bin}"

as_pg() {
  if [ "$(id -u)" = 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# pg_cluster_init DIR PORT [extra postgresql.conf lines]
# Creates DIR/data and DIR/socket. Local logins: the superuser "postgres" only from the
# system users root and postgres and the one running this (peer), every other role by
# password (scram-sha-256), so the server itself checks each program login.
pg_cluster_init() {
  local dir="$1" port="$2" extra="${3:-}"
  mkdir -p "$dir/socket"
  if [ "$(id -u)" = 0 ]; then
    chown postgres:postgres "$dir" "$dir/socket"
  fi
  chmod 755 "$dir" "$dir/socket"
  as_pg "$PGBIN/initdb" -D "$dir/data" -U postgres --encoding=UTF8 --locale=C.UTF-8 \
    --auth=trust >"$dir/initdb.log" 2>&1 || {
      cat "$dir/initdb.log" >&2; return 1; }
  as_pg tee "$dir/data/pg_hba.conf" >/dev/null <<HBA
local all postgres peer map=owner
local all all scram-sha-256
HBA
  as_pg tee "$dir/data/pg_ident.conf" >/dev/null <<IDENT
owner root postgres
owner postgres postgres
owner $(id -un) postgres
IDENT
  as_pg tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
listen_addresses = ''
port = $port
unix_socket_directories = '$dir/socket'
unix_socket_permissions = 0777
max_connections = 300
shared_buffers = 128MB
$extra
CONF
}

pg_cluster_running() {
  local dir="$1"
  [ -f "$dir/data/postmaster.pid" ] && as_pg "$PGBIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1
}

pg_cluster_start() {
  local dir="$1"
  pg_cluster_running "$dir" && return 0
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null || {
    cat "$dir/server.log" >&2; return 1; }
}

pg_cluster_stop() {
  local dir="$1"
  [ -d "$dir/data" ] || return 0
  as_pg "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null 2>&1 || true
}

# pg_psql DIR PORT DB SQL...: runs SQL as the cluster's superuser.
pg_psql() {
  local dir="$1" port="$2" db="$3"
  shift 3
  psql -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -p "$port" -U postgres -d "$db" "$@"
}

# The statement that creates an installation database: UTF-8 with Croatian collation.
pg_create_database_sql() {
  local name="${1//\"/\"\"}" owner="${2:-postgres}"
  owner="${owner//\"/\"\"}"
  echo "CREATE DATABASE \"$name\" OWNER \"$owner\" TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8' LOCALE_PROVIDER icu ICU_LOCALE 'hr-HR'"
}
