-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RedniBroj integer,
    RadnaOrganizacijaID uuid,
    BlagajnaID uuid,
    DokumentID uuid,
    Datum timestamp without time zone,
    Broj integer,
    MjestoTroskaID uuid,
    VrstaDokumentaID uuid,
    PoslovniPartnerID uuid,
    Opis1 citext,
    Opis2 citext,
    Opis3 citext,
    Napomena citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Godina integer GENERATED ALWAYS AS ((EXTRACT(year FROM datum))::integer) STORED
);
ALTER TABLE BlagajnaZaglavlja ADD CONSTRAINT blagajnazaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE BlagajnaZaglavlja ADD CONSTRAINT blagajnazaglavlja_blagajnaid_fkey FOREIGN KEY (blagajnaid) REFERENCES blagajnavrste(id);
ALTER TABLE BlagajnaZaglavlja ADD CONSTRAINT blagajnazaglavlja_dokumentid_fkey FOREIGN KEY (dokumentid) REFERENCES blagajnadokumenti(id);
ALTER TABLE BlagajnaZaglavlja ADD CONSTRAINT blagajnazaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE BlagajnaZaglavlja ADD CONSTRAINT blagajnazaglavlja_vrstadokumentaid_fkey FOREIGN KEY (vrstadokumentaid) REFERENCES blagajnavrstedokumenata(id);
CREATE UNIQUE INDEX blagajnazaglavlja_broj ON public.blagajnazaglavlja USING btree (radnaorganizacijaid, blagajnaid, dokumentid, godina, broj) WHERE (broj IS NOT NULL);
CREATE INDEX blagajnazaglavlja_rednibroj ON public.blagajnazaglavlja USING btree (rednibroj);
CREATE INDEX blagajnazaglavlja_ro_datum ON public.blagajnazaglavlja USING btree (radnaorganizacijaid, datum);
CREATE TRIGGER blagajnazaglavlja_proknjizena BEFORE DELETE OR UPDATE ON public.blagajnazaglavlja FOR EACH ROW EXECUTE FUNCTION blagajnazaglavlja_proknjizena();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.blagajnazaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.blagajnazaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
