-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaSmjene (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Oznaka citext,
    Naziv citext,
    OdSati integer
);
ALTER TABLE POSBlagajnaSmjene ADD CONSTRAINT posblagajnasmjene_pkey PRIMARY KEY (id);
