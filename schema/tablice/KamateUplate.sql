-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KamateUplate (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RacunID uuid,
    RedniBroj integer,
    Datum timestamp without time zone,
    Iznos numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KamateUplate ADD CONSTRAINT kamateuplate_pkey PRIMARY KEY (id);
ALTER TABLE KamateUplate ADD CONSTRAINT kamateuplate_racunid_fkey FOREIGN KEY (racunid) REFERENCES kamateracuni(id) ON DELETE CASCADE;
ALTER TABLE KamateUplate ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX kamateuplate_racun ON public.kamateuplate USING btree (racunid, rednibroj);
