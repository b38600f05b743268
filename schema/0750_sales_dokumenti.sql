-- Sales documents: headers, items, document kinds and the code lists and companion tables the
-- sales document form reads. Completes what the fiscal numbering and the shared functions
-- created; every column is added only when missing.

CREATE TABLE IF NOT EXISTS FakturiranjeNamjene (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeNamjene
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oporezivo kwbit,
    ADD COLUMN IF NOT EXISTS PorezUCijeni kwbit;

CREATE TABLE IF NOT EXISTS FakturiranjeObracuniPDVa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeObracuniPDVa
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS NamjenaID uuid REFERENCES FakturiranjeNamjene (ID),
    ADD COLUMN IF NOT EXISTS InicijalnaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS NeoporezivoTuzemniPrijenosPorezneObveze kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoTuzemneIsporuke kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIzvozneIsporuke kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoOstalaOslobodjenja kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeUDrugimClanicamaEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeDobaraUnutarEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoObavljeneUslugeUnutarEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU kwbit,
    ADD COLUMN IF NOT EXISTS NeoporezivoIsporukeNPSuEU kwbit,
    ADD COLUMN IF NOT EXISTS TekstKodIspisaDokumenta citext;

-- Code lists of the header's lookups.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeNaciniPlacanja', 'FakturiranjeFrekvencijeFakturiranja',
                             'FakturiranjeNaciniDopreme', 'FakturiranjeVrstePoslaZaglavlja',
                             'FakturiranjePozicije', 'eStatusi', 'FakturiranjePoslovniProcesi']
    LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext', t);
    END LOOP;
END $$;

CREATE TABLE IF NOT EXISTS eRacunVrsteDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE eRacunVrsteDokumenata
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Invoice kwbit,
    ADD COLUMN IF NOT EXISTS CreditNote kwbit;

CREATE TABLE IF NOT EXISTS ProizvodnjaPeriodiDostave (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaPeriodiDostave
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KontrolnoVrijemeOd timestamp,
    ADD COLUMN IF NOT EXISTS KontrolnoVrijemeDo timestamp;

CREATE TABLE IF NOT EXISTS MjestaTroska (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KupacID uuid;

-- Document kinds: what each kind switches on the sales document form.
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS OmogucenaProdajaNaTransakcijski kwbit,
    ADD COLUMN IF NOT EXISTS UnoseSeKomadi kwbit,
    ADD COLUMN IF NOT EXISTS NarudzbeniceProizvodnje kwbit,
    ADD COLUMN IF NOT EXISTS NeProvjeravajProdajuIspodNabavneCijene kwbit,
    ADD COLUMN IF NOT EXISTS CijenaSRabatom kwbit,
    ADD COLUMN IF NOT EXISTS NeInitDatumValute kwbit,
    ADD COLUMN IF NOT EXISTS InicijalniObracunPDVaID uuid,
    ADD COLUMN IF NOT EXISTS InitStatusPoslovnogPartnera citext,
    ADD COLUMN IF NOT EXISTS PorezNijeUCijeni kwbit,
    ADD COLUMN IF NOT EXISTS PorezJeUCijeni kwbit,
    ADD COLUMN IF NOT EXISTS Neoporezivo kwbit,
    ADD COLUMN IF NOT EXISTS IspisGrupiranjePoStavkamaICijeni kwbit,
    ADD COLUMN IF NOT EXISTS IspisUkljuciXMLShemeERacun kwbit,
    ADD COLUMN IF NOT EXISTS GeneriranjeNovogDokumentaDefPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS GeneriranjeNovogDokumentaDefDokumentID uuid,
    ADD COLUMN IF NOT EXISTS GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS GeneriranjeDokumentaProdajeDefDokumentID uuid,
    ADD COLUMN IF NOT EXISTS IzdatnicaOtpremnica kwbit,
    ADD COLUMN IF NOT EXISTS Izdatnica kwbit,
    ADD COLUMN IF NOT EXISTS InternaPrijenosnica kwbit,
    ADD COLUMN IF NOT EXISTS PovratnicaOdKupaca kwbit,
    ADD COLUMN IF NOT EXISTS InterniRadniNalog kwbit,
    ADD COLUMN IF NOT EXISTS NeInicijalizirajOpis kwbit,
    ADD COLUMN IF NOT EXISTS NeInitOpisStavke kwbit,
    ADD COLUMN IF NOT EXISTS NeInicijalizirajNapomenu kwbit,
    ADD COLUMN IF NOT EXISTS SlanjePDFPriloga kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniProcesID uuid,
    ADD COLUMN IF NOT EXISTS eRacunVrstaDokumentaID uuid,
    ADD COLUMN IF NOT EXISTS ZapisnikOProizvodnji kwbit;

-- Business units: the unit columns the item and header rules read.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS PoCijeniSaPDVom kwbit,
    ADD COLUMN IF NOT EXISTS DefFakturiraID uuid,
    ADD COLUMN IF NOT EXISTS RobnoPlanskiCjenikID uuid,
    ADD COLUMN IF NOT EXISTS OsnovnaCijenaNaDvijeDecimale kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerStrogoOgranici kwbit,
    ADD COLUMN IF NOT EXISTS PovratnaNaknada kwbit,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnju kwbit,
    ADD COLUMN IF NOT EXISTS Prodaja kwbit,
    ADD COLUMN IF NOT EXISTS Proizvodnja kwbit,
    ADD COLUMN IF NOT EXISTS StatusNijeAktivna kwbit;

-- The entity's sales settings.
ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS ProdajaRokPlacanjaDana citext,
    ADD COLUMN IF NOT EXISTS ObracunPDVaUnosObavezan kwbit,
    ADD COLUMN IF NOT EXISTS ProdajaKorekcijaNaRabatu kwbit,
    ADD COLUMN IF NOT EXISTS ProdajaDefaultPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodnjaDefaultPoslovnaJedinicaID uuid;

-- The user's sales settings.
ALTER TABLE FakturiranjePostavke
    ADD COLUMN IF NOT EXISTS DefaultDokumentRacuna citext,
    ADD COLUMN IF NOT EXISTS DefNacinPlacanjaID uuid,
    ADD COLUMN IF NOT EXISTS DefNacinPlacanja citext,
    ADD COLUMN IF NOT EXISTS DefFakturiraID uuid,
    ADD COLUMN IF NOT EXISTS InicijalniObracunPDVaID uuid,
    ADD COLUMN IF NOT EXISTS BrojPrimjerakaRacuna integer,
    ADD COLUMN IF NOT EXISTS BrojPrimjerakaGotovinskihRacuna integer;

-- Sales document header.
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS RezerviraoKorisnik citext,
    ADD COLUMN IF NOT EXISTS PreuzeoPravoVlasnistvaKorisnik citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartner citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS FakturiraID uuid,
    ADD COLUMN IF NOT EXISTS PoNaloguID uuid,
    ADD COLUMN IF NOT EXISTS NaTemelju citext,
    ADD COLUMN IF NOT EXISTS DatumDopreme timestamp,
    ADD COLUMN IF NOT EXISTS NacinPlacanja citext,
    ADD COLUMN IF NOT EXISTS NacinPlacanjaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Popust1 double precision,
    ADD COLUMN IF NOT EXISTS Popust2 double precision,
    ADD COLUMN IF NOT EXISTS Provizija double precision,
    ADD COLUMN IF NOT EXISTS FrekvencijaFakturiranjaID uuid,
    ADD COLUMN IF NOT EXISTS PeriodDostaveID uuid,
    ADD COLUMN IF NOT EXISTS NacinDopremeID uuid,
    ADD COLUMN IF NOT EXISTS DostavnoVrijeme timestamp,
    ADD COLUMN IF NOT EXISTS DostavnicaBroj citext,
    ADD COLUMN IF NOT EXISTS RedniBrojDostave integer,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS FakturiranjeObracunPDVaID uuid,
    ADD COLUMN IF NOT EXISTS VrstaPoslaID uuid,
    ADD COLUMN IF NOT EXISTS eStatusiID uuid,
    ADD COLUMN IF NOT EXISTS ElectronicID integer,
    ADD COLUMN IF NOT EXISTS DravikElectronicID citext,
    ADD COLUMN IF NOT EXISTS URUkupniIznosValutaID uuid,
    ADD COLUMN IF NOT EXISTS URUkupniIznosUStranojValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URUkupniIznosTecaj double precision,
    ADD COLUMN IF NOT EXISTS URUkupniIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PoslovniProcesID uuid,
    ADD COLUMN IF NOT EXISTS eRacunVrstaDokumentaID uuid,
    ADD COLUMN IF NOT EXISTS GodinaIzdavanja integer,
    ADD COLUMN IF NOT EXISTS Faksimil_Ispisi kwbit,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;

-- Sales document item.
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS RobaNaziv citext,
    ADD COLUMN IF NOT EXISTS NamjenaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS IzlazniRabatCijena double precision,
    ADD COLUMN IF NOT EXISTS IzlazniRabatIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlazniRabat1Posto double precision,
    ADD COLUMN IF NOT EXISTS IzlazniRabat2Posto double precision,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto double precision,
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenik numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenikSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijenaSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IzlaznaKolicinaZita double precision,
    ADD COLUMN IF NOT EXISTS UlaznaVlagaZitaPosto double precision,
    ADD COLUMN IF NOT EXISTS PostotakPrimjeseZita double precision,
    ADD COLUMN IF NOT EXISTS UlazniKaloPostotak double precision,
    ADD COLUMN IF NOT EXISTS UlaznaCijenaValutaID uuid,
    ADD COLUMN IF NOT EXISTS UlaznaCijenaUStranojValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaTecaj double precision,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS DatumUsluge timestamp,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;

-- At most one extra row per header.
CREATE TABLE IF NOT EXISTS FakturiranjeZaglavljaDodatno (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeZaglavljaDodatno
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeZaglavljaDodatno_Zaglavlje
    ON FakturiranjeZaglavljaDodatno (ZaglavljeID);

-- Storage positions of an item.
CREATE TABLE IF NOT EXISTS FakturiranjeStavkePozicije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStavkePozicije
    ADD COLUMN IF NOT EXISTS StavkaID uuid REFERENCES FakturiranjeStavke (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS PozicijaID uuid REFERENCES FakturiranjePozicije (ID),
    ADD COLUMN IF NOT EXISTS Kolicina double precision;

-- Numbering and the duplicate-number check read headers by kind, entity, unit and year.
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_Broj
    ON FakturiranjeZaglavlja (DokumentFakturiranjaID, RadnaOrganizacijaID, PoslovnaJedinicaID, Broj);

\i prodaja/fakturiranjezaglavlja_godine.sql
DROP TRIGGER IF EXISTS FakturiranjeZaglavlja_Godine ON FakturiranjeZaglavlja;
CREATE TRIGGER FakturiranjeZaglavlja_Godine BEFORE INSERT OR UPDATE ON FakturiranjeZaglavlja
    FOR EACH ROW EXECUTE FUNCTION FakturiranjeZaglavlja_Godine();

-- What the header rules read of buyers, where the registers have not added it yet.
ALTER TABLE PoslovniPartneriUvjetiProdaje
    ADD COLUMN IF NOT EXISTS RokPlacanja integer,
    ADD COLUMN IF NOT EXISTS BrojNarudzbenice citext;
ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS NeDozvoliProdajuNaDokument kwbit;
