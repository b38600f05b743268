-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoZaglavlja (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    RadnaOrganizacijaID uuid,
    DokumentKnjizenjaID uuid,
    Datum timestamp without time zone,
    Broj integer,
    PoslovniPartnerID uuid,
    Godina integer,
    Opis citext,
    StatusID uuid,
    MjestoTroskaID uuid,
    Dugovni numeric(19,4) NOT NULL DEFAULT 0,
    Potrazni numeric(19,4) NOT NULL DEFAULT 0,
    RezerviraoKorisnik citext,
    PreuzeoPravoVlasnistvaKorisnik citext,
    Napomena citext,
    InsertServer citext,
    UpdateServer citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    OznakaUvoza citext
);
ALTER TABLE FinancijskoZaglavlja ADD CONSTRAINT financijskozaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoZaglavlja ADD CONSTRAINT financijskozaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE FinancijskoZaglavlja ADD CONSTRAINT konacni_a00c9643b979 CHECK ((NOT (ARRAY[dugovni, potrazni] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE FinancijskoZaglavlja ADD CONSTRAINT financijskozaglavlja_storno_na_kraju TRIGGER DEFERRABLE INITIALLY DEFERRED;
CREATE UNIQUE INDEX financijskozaglavlja_broj_jedinstvenibezvrste ON public.financijskozaglavlja USING btree (radnaorganizacijaid, dokumentknjizenjaid, godina, broj) NULLS NOT DISTINCT WHERE (broj IS NOT NULL);
CREATE INDEX financijskozaglavlja_brojenje ON public.financijskozaglavlja USING btree (radnaorganizacijaid, dokumentknjizenjaid, datum);
CREATE INDEX financijskozaglavlja_godina ON public.financijskozaglavlja USING btree (radnaorganizacijaid, godina);
CREATE INDEX financijskozaglavlja_oznakauvoza ON public.financijskozaglavlja USING btree (radnaorganizacijaid, oznakauvoza) WHERE (oznakauvoza IS NOT NULL);
CREATE INDEX financijskozaglavlja_rodatum ON public.financijskozaglavlja USING btree (radnaorganizacijaid, datum);
CREATE TRIGGER financijskozaglavlja_oznaci_novu AFTER INSERT ON public.financijskozaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION financijskozaglavlja_oznaci_novu();
CREATE TRIGGER financijskozaglavlja_oznaci_zakljucanu AFTER INSERT ON public.financijskozaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION financijskozaglavlja_oznaci_zakljucanu();
CREATE TRIGGER financijskozaglavlja_predanorazdoblje BEFORE DELETE OR UPDATE OF datum, radnaorganizacijaid ON public.financijskozaglavlja FOR EACH ROW EXECUTE FUNCTION financijskozaglavlja_predanorazdoblje();
CREATE TRIGGER financijskozaglavlja_prije BEFORE INSERT OR UPDATE ON public.financijskozaglavlja FOR EACH ROW EXECUTE FUNCTION financijskozaglavlja_prije();
CREATE TRIGGER financijskozaglavlja_razdoblje_brisanje AFTER DELETE ON public.financijskozaglavlja REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION financijskozaglavlja_razdoblje_skup();
CREATE TRIGGER financijskozaglavlja_razdoblje_izmjena BEFORE UPDATE ON public.financijskozaglavlja FOR EACH ROW WHEN (((new.datum IS DISTINCT FROM old.datum) OR (new.broj IS DISTINCT FROM old.broj) OR (new.dokumentknjizenjaid IS DISTINCT FROM old.dokumentknjizenjaid) OR (new.radnaorganizacijaid IS DISTINCT FROM old.radnaorganizacijaid) OR (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid) OR (new.mjestotroskaid IS DISTINCT FROM old.mjestotroskaid) OR (new.opis IS DISTINCT FROM old.opis))) EXECUTE FUNCTION financijskozaglavlja_razdoblje_promjena();
CREATE TRIGGER financijskozaglavlja_razdoblje_unos AFTER INSERT ON public.financijskozaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION financijskozaglavlja_razdoblje_skup();
CREATE TRIGGER financijskozaglavlja_revizija BEFORE UPDATE ON public.financijskozaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER financijskozaglavlja_revizija_unosa BEFORE INSERT ON public.financijskozaglavlja FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.updatetime IS NULL) OR ((new.insertuser)::text IS DISTINCT FROM (SESSION_USER)::text) OR ((new.updateuser)::text IS DISTINCT FROM (SESSION_USER)::text))) EXECUTE FUNCTION ledger_revizija();
CREATE CONSTRAINT TRIGGER financijskozaglavlja_storno_na_kraju AFTER UPDATE OF statusid ON public.financijskozaglavlja DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN ((old.statusid IS DISTINCT FROM new.statusid)) EXECUTE FUNCTION financijskozaglavlja_storno_na_kraju();
CREATE TRIGGER financijskozaglavlja_zakljucana BEFORE UPDATE ON public.financijskozaglavlja FOR EACH ROW WHEN (((old.statusid IS NOT NULL) AND ((((((old.id IS DISTINCT FROM new.id) OR (old.dokumentknjizenjaid IS DISTINCT FROM new.dokumentknjizenjaid)) OR (old.broj IS DISTINCT FROM new.broj)) OR (old.datum IS DISTINCT FROM new.datum)) OR (old.radnaorganizacijaid IS DISTINCT FROM new.radnaorganizacijaid)) OR (old.statusid IS DISTINCT FROM new.statusid)))) EXECUTE FUNCTION financijskozaglavlja_zakljucana();
CREATE TRIGGER financijskozaglavlja_zakljucana_brisanje BEFORE DELETE ON public.financijskozaglavlja FOR EACH ROW WHEN ((old.statusid IS NOT NULL)) EXECUTE FUNCTION financijskozaglavlja_zakljucana();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.financijskozaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.financijskozaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
