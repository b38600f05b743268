-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciKPIOpisi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL
);
ALTER TABLE ObrtniciKPIOpisi ADD CONSTRAINT obrtnicikpiopisi_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciKPIOpisi ADD CONSTRAINT obrtnicikpiopisi_naziv_key UNIQUE (naziv);
