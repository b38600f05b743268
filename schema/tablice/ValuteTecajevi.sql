-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ValuteTecajevi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ValutaID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    Naziv citext,
    IskazivanjeCijenaUDrugojValuti kwbit,
    ValutaIskazaID uuid,
    IskazOdDatuma timestamp without time zone,
    IskazDoDatuma timestamp without time zone,
    OperatorPretvaranja citext,
    TecajValute numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ValuteTecajevi ADD CONSTRAINT valutetecajevi_pkey PRIMARY KEY (id);
ALTER TABLE ValuteTecajevi ADD CONSTRAINT valutetecajevi_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES valute(id);
ALTER TABLE ValuteTecajevi ADD CONSTRAINT valutetecajevi_valutaiskazaid_fkey FOREIGN KEY (valutaiskazaid) REFERENCES valute(id);
ALTER TABLE ValuteTecajevi ADD CONSTRAINT konacni_c72470ba9b02 CHECK ((NOT (ARRAY[tecajvalute] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX valutetecajevi_razdoblje ON public.valutetecajevi USING btree (oddatuma, dodatuma);
