-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoPlanStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    KontoID uuid,
    Iznos numeric(19,4) NOT NULL DEFAULT 0,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    FondID uuid,
    Opis citext,
    MjestoTroskaID uuid,
    Dugovni numeric(19,4) NOT NULL DEFAULT 0,
    Potrazni numeric(19,4) NOT NULL DEFAULT 0
);
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT neprofitnoplanstavke_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT neprofitnoplanstavke_fondid_fkey FOREIGN KEY (fondid) REFERENCES neprofitnofondovi(id);
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT neprofitnoplanstavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT neprofitnoplanstavke_mjestotroskaid_fkey FOREIGN KEY (mjestotroskaid) REFERENCES mjestatroska(id);
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT neprofitnoplanstavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES neprofitnoplanzaglavlja(id) ON DELETE CASCADE;
ALTER TABLE NeprofitnoPlanStavke ADD CONSTRAINT konacni_93811048c71f CHECK ((NOT (ARRAY[iznos, dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX neprofitnoplanstavke_zaglavlje ON public.neprofitnoplanstavke USING btree (zaglavljeid, kontoid);
CREATE TRIGGER neprofitnoplanstavke_revizija BEFORE INSERT OR UPDATE ON public.neprofitnoplanstavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
