-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PoreziNaPotrosnjuStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    OdDatuma timestamp without time zone,
    Stopa numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PoreziNaPotrosnjuStavke ADD CONSTRAINT porezinapotrosnjustavke_pkey PRIMARY KEY (id);
ALTER TABLE PoreziNaPotrosnjuStavke ADD CONSTRAINT porezinapotrosnjustavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES porezinapotrosnjuzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE PoreziNaPotrosnjuStavke ADD CONSTRAINT konacni_52b08a5697b6 CHECK ((NOT (ARRAY[stopa] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PoreziNaPotrosnjuStavke ADD CONSTRAINT porezinapotrosnjustavke_stopa CHECK (((stopa >= (0)::numeric) AND (stopa <= (100)::numeric)));
CREATE INDEX porezinapotrosnjustavke_zaglavlje ON public.porezinapotrosnjustavke USING btree (zaglavljeid, oddatuma);
