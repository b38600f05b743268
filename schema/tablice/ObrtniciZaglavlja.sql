-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciZaglavlja (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    RadnaOrganizacijaID uuid,
    DokumentKnjizenjaID uuid,
    Datum timestamp without time zone,
    Broj integer,
    PoslovniPartnerID uuid,
    Godina integer,
    MjestoTroskaID uuid,
    Opis citext,
    Dugovni numeric(19,4) NOT NULL DEFAULT 0,
    Potrazni numeric(19,4) NOT NULL DEFAULT 0,
    StatusID uuid,
    RezerviraoKorisnik citext,
    PreuzeoPravoVlasnistvaKorisnik citext,
    Napomena citext,
    InsertServer citext,
    UpdateServer citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciZaglavlja ADD CONSTRAINT obrtnicizaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciZaglavlja ADD CONSTRAINT obrtnicizaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE ObrtniciZaglavlja ADD CONSTRAINT konacni_a00c9643b979 CHECK ((NOT (ARRAY[dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX obrtnicizaglavlja_broj_jedinstvenibezvrste ON public.obrtnicizaglavlja USING btree (radnaorganizacijaid, dokumentknjizenjaid, godina, broj) NULLS NOT DISTINCT WHERE (broj IS NOT NULL);
CREATE INDEX obrtnicizaglavlja_brojenje ON public.obrtnicizaglavlja USING btree (radnaorganizacijaid, dokumentknjizenjaid, datum);
CREATE INDEX obrtnicizaglavlja_godina ON public.obrtnicizaglavlja USING btree (radnaorganizacijaid, godina);
CREATE INDEX obrtnicizaglavlja_rodatum ON public.obrtnicizaglavlja USING btree (radnaorganizacijaid, datum);
CREATE TRIGGER obrtnicizaglavlja_predanorazdoblje BEFORE DELETE OR UPDATE OF datum, radnaorganizacijaid ON public.obrtnicizaglavlja FOR EACH ROW EXECUTE FUNCTION obrtnicizaglavlja_predanorazdoblje();
CREATE TRIGGER obrtnicizaglavlja_prije BEFORE INSERT OR UPDATE ON public.obrtnicizaglavlja FOR EACH ROW EXECUTE FUNCTION obrtnicizaglavlja_prije();
CREATE TRIGGER obrtnicizaglavlja_razdoblje_brisanje AFTER DELETE ON public.obrtnicizaglavlja REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION obrtnicizaglavlja_razdoblje_skup();
CREATE TRIGGER obrtnicizaglavlja_razdoblje_izmjena BEFORE UPDATE ON public.obrtnicizaglavlja FOR EACH ROW WHEN (((new.datum IS DISTINCT FROM old.datum) OR (new.broj IS DISTINCT FROM old.broj) OR (new.dokumentknjizenjaid IS DISTINCT FROM old.dokumentknjizenjaid) OR (new.radnaorganizacijaid IS DISTINCT FROM old.radnaorganizacijaid) OR (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid) OR (new.mjestotroskaid IS DISTINCT FROM old.mjestotroskaid) OR (new.opis IS DISTINCT FROM old.opis))) EXECUTE FUNCTION obrtnicizaglavlja_razdoblje_promjena();
CREATE TRIGGER obrtnicizaglavlja_razdoblje_unos AFTER INSERT ON public.obrtnicizaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION obrtnicizaglavlja_razdoblje_skup();
CREATE TRIGGER obrtnicizaglavlja_revizija BEFORE UPDATE ON public.obrtnicizaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER obrtnicizaglavlja_revizija_unosa BEFORE INSERT ON public.obrtnicizaglavlja FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.updatetime IS NULL) OR ((new.insertuser)::text IS DISTINCT FROM (SESSION_USER)::text) OR ((new.updateuser)::text IS DISTINCT FROM (SESSION_USER)::text))) EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.obrtnicizaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.obrtnicizaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
