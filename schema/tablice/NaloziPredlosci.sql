-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NaloziPredlosci (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Hitnost citext,
    Valuta citext,
    Iznos numeric(19,4),
    RORacunID uuid,
    NeIspisujZiroRacunRO kwbit,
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
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE NaloziPredlosci ADD CONSTRAINT nalozipredlosci_pkey PRIMARY KEY (id);
ALTER TABLE NaloziPredlosci ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX nalozipredlosci_naziv ON public.nalozipredlosci USING btree (naziv);
CREATE TRIGGER nalozipredlosci_revizija BEFORE INSERT OR UPDATE ON public.nalozipredlosci FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.nalozipredlosci FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.nalozipredlosci REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
