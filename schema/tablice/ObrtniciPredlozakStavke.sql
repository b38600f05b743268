-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPredlozakStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    KontoID uuid,
    Dugovni numeric(19,6) NOT NULL DEFAULT 0,
    Potrazni numeric(19,6) NOT NULL DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciPredlozakStavke ADD CONSTRAINT obrtnicipredlozakstavke_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciPredlozakStavke ADD CONSTRAINT obrtnicipredlozakstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES obrtnicikontniplan(id);
ALTER TABLE ObrtniciPredlozakStavke ADD CONSTRAINT obrtnicipredlozakstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES obrtnicipredlozakzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciPredlozakStavke ADD CONSTRAINT konacni_a00c9643b979 CHECK ((NOT (ARRAY[dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX obrtnicipredlozakstavke_konto ON public.obrtnicipredlozakstavke USING btree (zaglavljeid, kontoid);
CREATE INDEX obrtnicipredlozakstavke_zaglavlje ON public.obrtnicipredlozakstavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER obrtnicipredlozakstavke_revizija BEFORE INSERT OR UPDATE ON public.obrtnicipredlozakstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
