-- Export buffer of the program's logins (user administration): one row per login that has a
-- user in this database, with its stored password verifier where the exporting role may read it.
CREATE TABLE IF NOT EXISTS POSIzvozLogini (
    name citext,
    uid integer,
    sid citext,
    pwd text,
    defaultdb citext
);

\i funkcije/funkcijeukljucirelacije.sql
