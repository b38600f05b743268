-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSUvezeniPaketi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sazetak citext NOT NULL,
    Datoteka citext,
    VrstaUvoza citext,
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    BrojTablica integer,
    InsertUser citext DEFAULT CURRENT_USER,
    InsertTime timestamp without time zone DEFAULT getdate()
);
ALTER TABLE POSUvezeniPaketi ADD CONSTRAINT posuvezenipaketi_pkey PRIMARY KEY (id);
ALTER TABLE POSUvezeniPaketi ADD CONSTRAINT posuvezenipaketi_sazetak_key UNIQUE (sazetak);
