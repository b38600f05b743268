#!/usr/bin/env bash
# The throwaway PostgreSQL cluster of one CTest run.
#   testcluster.sh start DIR PORT SCHEMA_TOOL   initdb, start, build the template database
#   testcluster.sh stop DIR                     stop and remove
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../scripts/lib/pgcluster.sh
source "$here/../scripts/lib/pgcluster.sh"

cmd="$1"
dir="$2"
case "$cmd" in
  start)
    port="$3"
    tool="$4"
    pg_cluster_stop "$dir"
    rm -rf "$dir"
    mkdir -p "$dir"
    pg_cluster_init "$dir" "$port" "fsync = off
synchronous_commit = off
full_page_writes = off"
    pg_cluster_start "$dir"
    pg_psql "$dir" "$port" postgres -c "$(pg_create_database_sql kwbaza_template)"
    "$tool" --host "$dir/socket" --port "$port" --user postgres --dbname kwbaza_template >"$dir/schema.log" || {
      cat "$dir/schema.log" >&2; exit 1; }
    echo "test cluster ready in $dir"
    ;;
  stop)
    pg_cluster_stop "$dir"
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start DIR PORT SCHEMA_TOOL | stop DIR" >&2
    exit 2
    ;;
esac
