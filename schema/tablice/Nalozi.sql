-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Nalozi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RedniBroj integer,
    Hitnost citext,
    Valuta citext,
    Iznos numeric(19,4),
    RadnaOrganizacijaID uuid,
    RORacunID uuid,
    PoslovniPartnerID uuid,
    PPRacunID uuid,
    PPZiroRacun citext,
    ModelZaduzenja citext,
    PozivNaBrojZaduzenja citext,
    ModelOdobrenja citext,
    PozivNaBrojOdobrenja citext,
    Sifra citext,
    Opis citext,
    Datum timestamp without time zone,
    DatumRacuna timestamp without time zone,
    Placeno kwbit,
    Ispisano kwbit,
    NeIspisujZiroRacunRO kwbit,
    RONaziv1 citext,
    RONaziv2 citext,
    ROAdresa citext,
    ROPosta citext,
    PoslovniPartnerPlatiteljId uuid,
    PoslovniPartnerPlatiteljZiro citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE Nalozi ADD CONSTRAINT nalozi_pkey PRIMARY KEY (id);
ALTER TABLE Nalozi ADD CONSTRAINT nalozi_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE Nalozi ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX nalozi_ro_datum ON public.nalozi USING btree (radnaorganizacijaid, datum);
CREATE TRIGGER nalozi_revizija BEFORE INSERT OR UPDATE ON public.nalozi FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.nalozi FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.nalozi REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
