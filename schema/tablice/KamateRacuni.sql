-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KamateRacuni (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    Datum timestamp without time zone,
    Valuta timestamp without time zone,
    Opis citext,
    Iznos numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KamateRacuni ADD CONSTRAINT kamateracuni_pkey PRIMARY KEY (id);
ALTER TABLE KamateRacuni ADD CONSTRAINT kamateracuni_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES kamatezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE KamateRacuni ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX kamateracuni_zaglavlje ON public.kamateracuni USING btree (zaglavljeid, rednibroj);
