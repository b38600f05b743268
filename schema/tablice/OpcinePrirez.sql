-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OpcinePrirez (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OpcinaID uuid,
    VaziOdDatuma timestamp without time zone,
    PrirezPostotak numeric(19,4),
    PrvaPoreznaStopa numeric(19,4),
    PrvaPoreznaGranica numeric(19,4),
    DrugaPoreznaStopa numeric(19,4),
    DrugaPoreznaGranica numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OpcinePrirez ADD CONSTRAINT opcineprirez_pkey PRIMARY KEY (id);
ALTER TABLE OpcinePrirez ADD CONSTRAINT konacni_e1636bb3e58d CHECK ((NOT (ARRAY[prirezpostotak, prvaporeznastopa, prvaporeznagranica, drugaporeznastopa, drugaporeznagranica] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX opcineprirez_opcina ON public.opcineprirez USING btree (opcinaid, vazioddatuma);
