-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeProdajniCjenikZaglavlja (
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
ALTER TABLE FakturiranjeProdajniCjenikZaglavlja ADD CONSTRAINT fakturiranjeprodajnicjenikzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeProdajniCjenikZaglavlja ADD CONSTRAINT fakturiranjeprodajnicjenikzaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE FakturiranjeProdajniCjenikZaglavlja ADD CONSTRAINT fakturiranjeprodajnicjenikzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX fakturiranjeprodajnicjenikzaglavlja_pj ON public.fakturiranjeprodajnicjenikzaglavlja USING btree (radnaorganizacijaid, poslovnajedinicaid, datum);
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.fakturiranjeprodajnicjenikzaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.fakturiranjeprodajnicjenikzaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
