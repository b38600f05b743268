-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeUgovorniRabatiZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    PoslovniPartnerID uuid,
    Datum timestamp without time zone,
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeUgovorniRabatiZaglavlja ADD CONSTRAINT fakturiranjeugovornirabatizaglavlja_pkey PRIMARY KEY (id);
CREATE INDEX fakturiranjeugovornirabatizaglavlja_partner ON public.fakturiranjeugovornirabatizaglavlja USING btree (poslovnipartnerid, poslovnajedinicaid, datum);
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.fakturiranjeugovornirabatizaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.fakturiranjeugovornirabatizaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
