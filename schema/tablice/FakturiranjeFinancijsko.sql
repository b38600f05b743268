-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeFinancijsko (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    FakturiranjeZaglavljeID uuid,
    FinancijskoZaglavljeID uuid,
    Datum timestamp without time zone
);
ALTER TABLE FakturiranjeFinancijsko ADD CONSTRAINT fakturiranjefinancijsko_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeFinancijsko ADD CONSTRAINT fakturiranjefinancijsko_svojom_temeljnicom TRIGGER DEFERRABLE INITIALLY DEFERRED;
CREATE UNIQUE INDEX fakturiranjefinancijsko_jedanput ON public.fakturiranjefinancijsko USING btree (fakturiranjezaglavljeid);
CREATE INDEX fakturiranjefinancijsko_temeljnica ON public.fakturiranjefinancijsko USING btree (financijskozaglavljeid);
CREATE INDEX fakturiranjefinancijsko_zaglavlje ON public.fakturiranjefinancijsko USING btree (fakturiranjezaglavljeid);
CREATE CONSTRAINT TRIGGER fakturiranjefinancijsko_svojom_temeljnicom AFTER INSERT OR UPDATE OF fakturiranjezaglavljeid, financijskozaglavljeid ON public.fakturiranjefinancijsko DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION trgfakturiranjevezasvojomtemeljnicom();
