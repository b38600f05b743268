-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaUsluge (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    PorezNaDodanuVrijednostID uuid,
    Cijena numeric(19,4),
    KontoID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    NeprofitnoKontoID uuid
);
ALTER TABLE BlagajnaUsluge ADD CONSTRAINT blagajnausluge_pkey PRIMARY KEY (id);
ALTER TABLE BlagajnaUsluge ADD CONSTRAINT blagajnausluge_neprofitnokontoid_fkey FOREIGN KEY (neprofitnokontoid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE BlagajnaUsluge ADD CONSTRAINT konacni_dfd2076928fb CHECK ((NOT (ARRAY[cijena] && '{NaN,Infinity,-Infinity}'::numeric[])));
