-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE shemaskripte (
    Broj integer NOT NULL,
    Naziv text NOT NULL,
    primijenjeno timestamp without time zone NOT NULL DEFAULT now()
);
ALTER TABLE shemaskripte ADD CONSTRAINT shemaskripte_pkey PRIMARY KEY (broj);
