-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE shemadefinicije (
    Datoteka text NOT NULL,
    kontrolni text NOT NULL,
    primijenjeno timestamp without time zone NOT NULL DEFAULT now()
);
ALTER TABLE shemadefinicije ADD CONSTRAINT shemadefinicije_pkey PRIMARY KEY (datoteka);
