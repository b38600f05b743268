-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FunkcijeRezervacijeBrojeva (
    Kljuc text NOT NULL,
    Broj bigint NOT NULL,
    Pid integer NOT NULL,
    PocetakSesije timestamp with time zone,
    Vrijeme timestamp with time zone NOT NULL DEFAULT clock_timestamp()
);
ALTER TABLE FunkcijeRezervacijeBrojeva ADD CONSTRAINT funkcijerezervacijebrojeva_pkey PRIMARY KEY (kljuc, pid);
