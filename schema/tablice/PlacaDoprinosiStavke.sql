-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDoprinosiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    OsnovniDoprinosID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaDoprinosiStavke ADD CONSTRAINT placadoprinosistavke_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDoprinosiStavke ADD CONSTRAINT placadoprinosistavke_osnovnidoprinosid_fkey FOREIGN KEY (osnovnidoprinosid) REFERENCES placaosnovnidoprinosi(id);
ALTER TABLE PlacaDoprinosiStavke ADD CONSTRAINT placadoprinosistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES placadoprinosi(id) ON DELETE CASCADE;
