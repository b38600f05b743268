-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE carinestavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    OdDatuma timestamp without time zone,
    Stopa numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE carinestavke ADD CONSTRAINT carinestavke_pkey PRIMARY KEY (id);
ALTER TABLE carinestavke ADD CONSTRAINT carinestavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES carinezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE carinestavke ADD CONSTRAINT konacni_52b08a5697b6 CHECK ((NOT (ARRAY[stopa] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX carinestavke_zaglavlje ON public.carinestavke USING btree (zaglavljeid, oddatuma);
