-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeUgovorniRabatiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RobaID uuid,
    KlasifikatorID uuid,
    Rabat numeric(19,4),
    RedniBroj integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeUgovorniRabatiStavke ADD CONSTRAINT fakturiranjeugovornirabatistavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeUgovorniRabatiStavke ADD CONSTRAINT fakturiranjeugovornirabatistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjeugovornirabatizaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeUgovorniRabatiStavke ADD CONSTRAINT konacni_db7c03a32b9b CHECK ((NOT (ARRAY[rabat] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjeugovornirabatistavke_zaglavlje ON public.fakturiranjeugovornirabatistavke USING btree (zaglavljeid);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjeugovornirabatistavke FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjeugovornirabatistavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
