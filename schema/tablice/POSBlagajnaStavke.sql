-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RedniBroj integer,
    NamjenaID uuid,
    Opis citext,
    Napomena citext,
    IzlazniRabatPosto numeric(19,4),
    IzlazniRabatCijena numeric(19,4),
    IzlazniRabatIznos numeric(19,4),
    IzlaznaNabavnaCijena numeric(19,4),
    IzlaznaNabavnaCijenaIznos numeric(19,4),
    PorezNaDodanuVrijednostID uuid,
    PorezNaPotrosnjuID uuid,
    PorezNaPotrosnjuPosto numeric(19,4),
    PovratnaNaknadaCijena numeric(19,4),
    PovratnaNaknadaIznos numeric(19,4),
    IzlaznaCijenaCjenik numeric(19,4),
    IzlaznaOsnovnaCijena numeric(19,4),
    IzlaznaCijenaCjenikSPDVom numeric(19,4),
    IzlaznaOsnovnaCijenaSPDVom numeric(19,4),
    GeneriranFakturiranjeStavkeID uuid,
    PopustPostoNaStavku numeric(19,4),
    Popust1PostoNaRacun numeric(19,4),
    Popust2PostoNaRacun numeric(19,4),
    ZaglavljeID uuid,
    IzlazniIznos numeric(19,4),
    IzlaznaKolicina numeric(19,4),
    RobaID uuid,
    RobaNaziv citext,
    IzlaznaCijena numeric(19,4),
    PorezNaDodanuVrijednostPosto numeric(19,4),
    JedinicaMjere citext
);
ALTER TABLE POSBlagajnaStavke ADD CONSTRAINT posblagajnastavke_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaStavke ADD CONSTRAINT posblagajnastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES posblagajnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE POSBlagajnaStavke ADD CONSTRAINT konacni_728e33ce628a CHECK ((NOT (ARRAY[izlaznirabatposto, izlaznirabatcijena, izlaznirabatiznos, izlaznanabavnacijena, izlaznanabavnacijenaiznos, poreznapotrosnjuposto, povratnanaknadacijena, povratnanaknadaiznos, izlaznacijenacjenik, izlaznaosnovnacijena, izlaznacijenacjenikspdvom, izlaznaosnovnacijenaspdvom, popustpostonastavku, popust1postonaracun, popust2postonaracun, izlazniiznos, izlaznakolicina, izlaznacijena, poreznadodanuvrijednostposto] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX posblagajnastavke_zaglavlje ON public.posblagajnastavke USING btree (zaglavljeid);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.posblagajnastavke FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.posblagajnastavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER trgposstavkeizdanogracuna BEFORE INSERT OR DELETE OR UPDATE OF zaglavljeid, namjenaid, robaid, izlaznakolicina, izlaznacijena, izlazniiznos, izlaznirabatposto, izlaznirabatcijena, izlaznirabatiznos, poreznadodanuvrijednostid, poreznadodanuvrijednostposto, poreznapotrosnjuid, poreznapotrosnjuposto, popustpostonastavku, popust1postonaracun, popust2postonaracun, povratnanaknadaiznos ON public.posblagajnastavke FOR EACH ROW EXECUTE FUNCTION trgposstavkeizdanogracuna();
