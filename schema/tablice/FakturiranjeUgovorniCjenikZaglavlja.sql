-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeUgovorniCjenikZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    ValutaID uuid,
    PoslovniPartnerID uuid,
    Oznaka citext,
    Naziv citext,
    Datum timestamp without time zone,
    Vazeci kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeUgovorniCjenikZaglavlja ADD CONSTRAINT fakturiranjeugovornicjenikzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeUgovorniCjenikZaglavlja ADD CONSTRAINT fakturiranjeugovornicjenikzaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE FakturiranjeUgovorniCjenikZaglavlja ADD CONSTRAINT fakturiranjeugovornicjenikzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX fakturiranjeugovornicjenikzaglavlja_partner ON public.fakturiranjeugovornicjenikzaglavlja USING btree (poslovnipartnerid, poslovnajedinicaid);
CREATE INDEX fakturiranjeugovornicjenikzaglavlja_pj ON public.fakturiranjeugovornicjenikzaglavlja USING btree (radnaorganizacijaid, poslovnajedinicaid, datum);
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.fakturiranjeugovornicjenikzaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.fakturiranjeugovornicjenikzaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
