-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeTecajevi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ValutaID uuid,
    Datum timestamp without time zone,
    Tecaj numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    SrednjiTecaj numeric(19,6)
);
ALTER TABLE FakturiranjeTecajevi ADD CONSTRAINT fakturiranjetecajevi_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeTecajevi ADD CONSTRAINT konacni_62536849ea3b CHECK ((NOT (ARRAY[tecaj, srednjitecaj] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjetecajevi_valuta ON public.fakturiranjetecajevi USING btree (valutaid, datum);
