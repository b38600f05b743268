-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeDjelatnici (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OIB citext,
    Ime citext,
    Naziv citext,
    Identifikator citext,
    IdentifikatorMagnetni citext,
    NijeAktivan kwbit,
    Faksimil_LozinkaZaUkljucenje citext,
    Faksimil_SlikaPotpisa citext,
    RadnaOrganizacijaID uuid,
    Oznaka citext,
    DjelatnikOznakaDokumenta citext,
    DjelatnikBrojDokumenta citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeDjelatnici ADD CONSTRAINT fakturiranjedjelatnici_pkey PRIMARY KEY (id);
