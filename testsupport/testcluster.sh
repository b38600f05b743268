#!/usr/bin/env bash
# The throwaway PostgreSQL cluster of one CTest run.
#   testcluster.sh start DIR PORT SCHEMA_TOOL INITIAL_DATA_TOOL INI
#                                               initdb, start, build the template databases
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
    initial_data_tool="$5"
    ini="$6"
    pg_cluster_stop "$dir"
    rm -rf "$dir"
    mkdir -p "$dir"
    pg_cluster_init "$dir" "$port" "fsync = off
synchronous_commit = off
full_page_writes = off"
    pg_cluster_start "$dir"
    # As an installation is made (scripts/run): the first administrator owns the database and
    # the scripts run as the owner; then the owner makes the program user the tests act as
    # (KreirajKorisnika), and a second one whose work needs the stored credentials of outside
    # services (a member of welmo_tajne, as the owner makes one). Every suite's database is a copy of this template, owned by the same
    # owner. The names and passwords stand in TestDatabase.cpp too.
    owner=welmo_vlasnik_testova
    owner_password=Vlasnik-Testova-1
    user=welmo_korisnik_testova
    user_password=Korisnik-Testova-1
    secrets_user=welmo_tajnik_testova
    secrets_password=Tajnik-Testova-1
    WELMO_ADMIN_PASSWORD="$owner_password" "$tool" --host "$dir/socket" --port "$port" --user postgres \
      --create-admin "$owner" >"$dir/schema.log" || { cat "$dir/schema.log" >&2; exit 1; }
    pg_psql "$dir" "$port" postgres -c "$(pg_create_database_sql kwbaza_template "$owner")"
    "$tool" --host "$dir/socket" --port "$port" --user postgres --dbname kwbaza_template --as-owner \
      >>"$dir/schema.log" || { cat "$dir/schema.log" >&2; exit 1; }
    PGPASSWORD="$owner_password" psql -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -p "$port" -U "$owner" \
      -d kwbaza_template -v ime="$user" -v lozinka="$user_password" -v tajnik="$secrets_user" \
      -v lozinka_tajnika="$secrets_password" <<<"SELECT KreirajKorisnika(:'ime', :'lozinka');
SELECT KreirajKorisnika(:'tajnik', :'lozinka_tajnika');
GRANT welmo_tajne TO :\"tajnik\";" >>"$dir/schema.log" || {
      cat "$dir/schema.log" >&2; exit 1; }
    # The template of the suites that hold the module rights: a copy of the first one after the
    # program's first run as its administrator (the shipped initial data: code lists, modules,
    # his rights and settings, and the grants that follow them), the default users given a sales
    # clerk's rights. Each copy hands the grants over to its own group roles (TestDatabase).
    pg_psql "$dir" "$port" postgres -c "CREATE DATABASE kwbaza_template_moduli TEMPLATE kwbaza_template OWNER $owner"
    WELMO_TEST_LOZINKA="$owner_password" "$initial_data_tool" "$dir/socket" "$port" kwbaza_template_moduli \
      "$owner" "$ini" >>"$dir/schema.log" 2>&1 || { cat "$dir/schema.log" >&2; exit 1; }
    echo "test cluster ready in $dir"
    ;;
  stop)
    pg_cluster_stop "$dir"
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start DIR PORT SCHEMA_TOOL INITIAL_DATA_TOOL INI | stop DIR" >&2
    exit 2
    ;;
esac
