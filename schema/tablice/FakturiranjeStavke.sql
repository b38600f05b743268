-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    IzlazniIznos numeric(19,4),
    PorezNaDodanuVrijednostPosto numeric(19,4),
    NamjenaID uuid,
    Opis citext,
    Napomena citext,
    IzlazniRabatCijena numeric(19,4),
    IzlazniRabatIznos numeric(19,4),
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
    RedniBroj integer,
    RobaID uuid,
    UlaznaNabavnaCijena numeric(19,4),
    IzlaznaCijena numeric(19,6),
    IzlazniRabatPosto numeric(19,6),
    IzlaznaKolicina numeric(19,4),
    Popust1 numeric(19,6),
    Popust2 numeric(19,6),
    Provizija numeric(19,6),
    UlaznaKolicina numeric(19,4),
    StanjeNabavno numeric(19,4),
    IzlaznaNabavnaCijena numeric(19,4),
    IzlaznaNabavnaCijenaIznos numeric(19,4),
    InsertServer citext,
    InsertTime timestamp without time zone,
    UpdateTime timestamp without time zone,
    ProdajnaCijenaSPDVom numeric(19,4),
    ProdajnaCijenaBezPDVa numeric(19,4),
    ProdajniIznosBezPDVa numeric(19,4),
    UlaznaCijena numeric(19,4),
    UlazniIznos numeric(19,4),
    UlazniRabatPosto numeric(19,4),
    UlazniRabatCijena numeric(19,4),
    UlazniRabatIznos numeric(19,4),
    UlaznaCijenaBezPDVa numeric(19,4),
    UlazniIznosBezPDVa numeric(19,4),
    UlaznaCijenaSPDVom numeric(19,4),
    UlazniIznosSPDVom numeric(19,4),
    RUCCijena numeric(19,4),
    RUCPosto numeric(19,4),
    RUCIznos numeric(19,4),
    StariPDVPosto numeric(19,4),
    StaraPovratnaNaknadaCijena numeric(19,4),
    StaraProdajnaCijenaBezPDVa numeric(19,4),
    StaraProdajnaCijenaSPDVom numeric(19,4),
    StaraNabavnaCijena numeric(19,4),
    StariRUCPosto numeric(19,4),
    StaraRUCCijena numeric(19,4),
    IzlazniDokumentID uuid,
    LOTBroj citext,
    UlazKomada numeric(19,4),
    IzlazKomada numeric(19,4),
    RobaNaziv citext,
    UlaznaNabavnaCijenaIznos numeric(19,4),
    ProdajniIznosSPDVom numeric(19,4),
    IzlazniRabat1Posto numeric(19,6),
    IzlazniRabat2Posto numeric(19,6),
    IzlaznaKolicinaZita numeric(19,4),
    UlaznaVlagaZitaPosto numeric(19,6),
    PostotakPrimjeseZita numeric(19,6),
    UlazniKaloPostotak numeric(19,6),
    UlaznaCijenaValutaID uuid,
    UlaznaCijenaUStranojValuti numeric(19,4),
    UlaznaCijenaTecaj numeric(19,6),
    DatumUsluge timestamp without time zone,
    InsertUser citext,
    UpdateUser citext,
    IzvornaStavkaID uuid,
    UlaznaPDVCijena numeric(19,4),
    UlazniPDVIznos numeric(19,4),
    TTransportPosto numeric(19,6),
    TTransportCijena numeric(19,4),
    TTransportIznos numeric(19,4),
    TCarinaPosto numeric(19,6),
    TCarinaCijena numeric(19,4),
    TCarinaIznos numeric(19,4),
    TOsiguranjePosto numeric(19,6),
    TOsiguranjeCijena numeric(19,4),
    TOsiguranjeIznos numeric(19,4),
    TSpedicijaPosto numeric(19,6),
    TSpedicijaCijena numeric(19,4),
    TSpedicijaIznos numeric(19,4),
    TTrosarinaPosto numeric(19,6),
    TTrosarinaCijena numeric(19,4),
    TTrosarinaIznos numeric(19,4),
    TUslugePosto numeric(19,6),
    TUslugeCijena numeric(19,4),
    TUslugeIznos numeric(19,4),
    TInterniPosto numeric(19,6),
    TInterniCijena numeric(19,4),
    TInterniIznos numeric(19,4),
    TOstaliPosto numeric(19,6),
    TOstaliCijena numeric(19,4),
    TOstaliIznos numeric(19,4),
    RadnoMjestoID uuid,
    PeriodRadaID uuid,
    RadnoVrijeme timestamp without time zone
);
ALTER TABLE FakturiranjeStavke ADD CONSTRAINT fakturiranjestavke_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStavke ADD CONSTRAINT fakturiranjestavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeStavke ADD CONSTRAINT konacni_211bfc05c284 CHECK ((NOT (ARRAY[izlazniiznos, poreznadodanuvrijednostposto, izlaznirabatcijena, izlaznirabatiznos, poreznapotrosnjuposto, povratnanaknadacijena, povratnanaknadaiznos, izlaznacijenacjenik, izlaznaosnovnacijena, izlaznacijenacjenikspdvom, izlaznaosnovnacijenaspdvom, popustpostonastavku, popust1postonaracun, popust2postonaracun, ulaznanabavnacijena, izlaznacijena, izlaznirabatposto, izlaznakolicina, popust1, popust2, provizija, ulaznakolicina, stanjenabavno, izlaznanabavnacijena, izlaznanabavnacijenaiznos, prodajnacijenaspdvom, prodajnacijenabezpdva, prodajniiznosbezpdva, ulaznacijena, ulazniiznos, ulaznirabatposto, ulaznirabatcijena, ulaznirabatiznos, ulaznacijenabezpdva, ulazniiznosbezpdva, ulaznacijenaspdvom, ulazniiznosspdvom, ruccijena, rucposto, ruciznos, staripdvposto, starapovratnanaknadacijena, staraprodajnacijenabezpdva, staraprodajnacijenaspdvom, staranabavnacijena, starirucposto, stararuccijena, ulazkomada, izlazkomada, ulaznanabavnacijenaiznos, prodajniiznosspdvom, izlaznirabat1posto, izlaznirabat2posto, izlaznakolicinazita, ulaznavlagazitaposto, postotakprimjesezita, ulaznikalopostotak, ulaznacijenaustranojvaluti, ulaznacijenatecaj, ulaznapdvcijena, ulaznipdviznos, ttransportposto, ttransportcijena, ttransportiznos, tcarinaposto, tcarinacijena, tcarinaiznos, tosiguranjeposto, tosiguranjecijena, tosiguranjeiznos, tspedicijaposto, tspedicijacijena, tspedicijaiznos, ttrosarinaposto, ttrosarinacijena, ttrosarinaiznos, tuslugeposto, tuslugecijena, tuslugeiznos, tinterniposto, tinternicijena, tinterniiznos, tostaliposto, tostalicijena, tostaliiznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjestavke_izlaznidokumentpostoji ON public.fakturiranjestavke USING btree (izlaznidokumentid) WHERE (izlaznidokumentid IS NOT NULL);
CREATE INDEX fakturiranjestavke_nabavno ON public.fakturiranjestavke USING btree (robaid) WHERE (stanjenabavno <> (0)::numeric);
CREATE INDEX fakturiranjestavke_robalot ON public.fakturiranjestavke USING btree (robaid, lotbroj);
CREATE INDEX fakturiranjestavke_zaglavljeid ON public.fakturiranjestavke USING btree (zaglavljeid);
CREATE TRIGGER drzanjeblagajnikaunos AFTER INSERT ON public.fakturiranjestavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION welmo_putevi.drzinovedokumenteblagajnika();
CREATE TRIGGER fakturiranjestavke_izvedeni_brisanje AFTER DELETE ON public.fakturiranjestavke REFERENCING OLD TABLE AS stara FOR EACH STATEMENT EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjestavke_izvedeni_izmjena AFTER UPDATE OF robaid, zaglavljeid ON public.fakturiranjestavke FOR EACH ROW WHEN (((old.robaid IS DISTINCT FROM new.robaid) OR (old.zaglavljeid IS DISTINCT FROM new.zaglavljeid))) EXECUTE FUNCTION trgizvedenidokumentizakljucanih();
CREATE TRIGGER fakturiranjestavke_obrisicijene AFTER DELETE ON public.fakturiranjestavke REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION obrisicijeneobrisanihstavki();
CREATE TRIGGER fakturiranjestavke_obrisipodatkestavki AFTER DELETE ON public.fakturiranjestavke REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION obrisipodatkeobrisanihstavki();
CREATE TRIGGER fakturiranjestavke_vratinabavnucijenu AFTER DELETE ON public.fakturiranjestavke REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION vratinabavnucijenuobrisanihstavki();
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjestavke FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjestavke REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER trgfakturiranjestavkeinsupdstanje AFTER DELETE OR UPDATE OF robaid, zaglavljeid, ulaznakolicina, izlaznakolicina ON public.fakturiranjestavke FOR EACH ROW EXECUTE FUNCTION trgfakturiranjestavkeinsupdstanje();
CREATE TRIGGER trgfakturiranjestavkepodaciunosa BEFORE INSERT ON public.fakturiranjestavke FOR EACH ROW WHEN (((new.inserttime IS NULL) OR (new.insertuser IS NULL))) EXECUTE FUNCTION trgdokumentipodaciunosa();
CREATE TRIGGER trgfakturiranjestavkeunosstanje AFTER INSERT ON public.fakturiranjestavke REFERENCING NEW TABLE AS novi FOR EACH STATEMENT EXECUTE FUNCTION trgfakturiranjestavkeunosstanje();
CREATE TRIGGER trgfakturiranjestavkeunosstanjerazine AFTER INSERT ON public.fakturiranjestavke REFERENCING NEW TABLE AS novi FOR EACH STATEMENT EXECUTE FUNCTION trgfakturiranjestavkeunosrazine();
CREATE TRIGGER trgfakturiranjestavkezakljucandokument BEFORE DELETE OR UPDATE OF zaglavljeid, robaid, ulaznakolicina, izlaznakolicina, ulaznacijena, ulaznirabatposto, ulaznacijenabezpdva, ulazniiznosbezpdva, ulaznanabavnacijena, ulaznanabavnacijenaiznos, izlaznacijena, izlaznirabatposto, izlazniiznos, prodajnacijenaspdvom, poreznadodanuvrijednostposto ON public.fakturiranjestavke FOR EACH ROW EXECUTE FUNCTION trgfakturiranjestavkezakljucandokument();
CREATE TRIGGER zadnjaprovjerablagajnika BEFORE DELETE OR UPDATE ON public.fakturiranjestavke FOR EACH ROW EXECUTE FUNCTION welmo_putevi.drzidokumenteblagajnika();
