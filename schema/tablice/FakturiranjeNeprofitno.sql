-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeNeprofitno (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Datum timestamp without time zone,
    FakturiranjeZaglavljeID uuid,
    NeprofitnoZaglavljeID uuid
);
ALTER TABLE FakturiranjeNeprofitno ADD CONSTRAINT fakturiranjeneprofitno_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeNeprofitno ADD CONSTRAINT fakturiranjeneprofitno_fakturiranjezaglavljeid_fkey FOREIGN KEY (fakturiranjezaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeNeprofitno ADD CONSTRAINT fakturiranjeneprofitno_neprofitnozaglavljeid_fkey FOREIGN KEY (neprofitnozaglavljeid) REFERENCES neprofitnozaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeNeprofitno ADD CONSTRAINT fakturiranjeneprofitno_svojom_temeljnicom TRIGGER DEFERRABLE INITIALLY DEFERRED;
CREATE INDEX fakturiranjeneprofitno_temeljnica ON public.fakturiranjeneprofitno USING btree (neprofitnozaglavljeid);
CREATE UNIQUE INDEX fakturiranjeneprofitno_zaglavlje ON public.fakturiranjeneprofitno USING btree (fakturiranjezaglavljeid);
CREATE CONSTRAINT TRIGGER fakturiranjeneprofitno_svojom_temeljnicom AFTER INSERT OR UPDATE OF fakturiranjezaglavljeid, neprofitnozaglavljeid ON public.fakturiranjeneprofitno DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION trgfakturiranjevezasvojomtemeljnicom();
