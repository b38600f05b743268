-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoPredlozakStavke (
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
ALTER TABLE NeprofitnoPredlozakStavke ADD CONSTRAINT neprofitnopredlozakstavke_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoPredlozakStavke ADD CONSTRAINT neprofitnopredlozakstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoPredlozakStavke ADD CONSTRAINT neprofitnopredlozakstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES neprofitnopredlozakzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE NeprofitnoPredlozakStavke ADD CONSTRAINT konacni_a00c9643b979 CHECK ((NOT (ARRAY[dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX neprofitnopredlozakstavke_zaglavlje ON public.neprofitnopredlozakstavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER neprofitnopredlozakstavke_revizija BEFORE INSERT OR UPDATE ON public.neprofitnopredlozakstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
