-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OpisiDokumenataKnjizenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext
);
ALTER TABLE OpisiDokumenataKnjizenja ADD CONSTRAINT opisidokumenataknjizenja_pkey PRIMARY KEY (id);
