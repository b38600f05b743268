-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeRabatneSkupineStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    OdDatuma timestamp without time zone,
    Rabat1 numeric(19,6),
    Rabat2 numeric(19,6),
    Provizija numeric(19,6),
    PopustUzStavku numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeRabatneSkupineStavke ADD CONSTRAINT fakturiranjerabatneskupinestavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeRabatneSkupineStavke ADD CONSTRAINT fakturiranjerabatneskupinestavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjerabatneskupinezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeRabatneSkupineStavke ADD CONSTRAINT konacni_d10081a0ab95 CHECK ((NOT (ARRAY[rabat1, rabat2, provizija, popustuzstavku] && '{NaN,Infinity,-Infinity}'::numeric[])));
