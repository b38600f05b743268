-- Sales master data shared by the whole installation: business partners with their
-- accounts, sales conditions and contacts; goods and services with the small registries
-- they point at; the sales price lists. Tables are created only when missing and columns
-- added only when missing, since other areas created some of them first.

-- Small registries the partner and goods registers look up.
CREATE TABLE IF NOT EXISTS ObliciRadnihOrganizacija (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObliciRadnihOrganizacija ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS PoslovniPartneriStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PoslovniPartneriStatusi
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS FakturiranjeDospijecaPlacanja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS FakturiranjeBrand (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS FakturiranjeGrupeProizvoda (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS FakturiranjePozicije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeDospijecaPlacanja', 'FakturiranjeBrand', 'FakturiranjeGrupeProizvoda',
                             'FakturiranjePozicije', 'ObliciRadnihOrganizacija', 'PoslovniPartneriStatusi',
                             'FakturiranjeJediniceMjere', 'FakturiranjeKlasifikatori'] LOOP
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
    END LOOP;
    -- Dated rate registries: a header and its rates from a date on.
    FOREACH t IN ARRAY ARRAY['PoreziNaDodanuVrijednost', 'PoreziNaPotrosnju', 'PoreziNaLuksuzneProizvode', 'Carine'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %sZaglavlja ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
        EXECUTE format('CREATE TABLE IF NOT EXISTS %sStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %1$sStavke'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %1$sZaglavlja (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS OdDatuma timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Stopa double precision,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$sStavke_Zaglavlje ON %1$sStavke (ZaglavljeID, OdDatuma)', t);
    END LOOP;
END $$;
ALTER TABLE PoreziNaDodanuVrijednostZaglavlja
    ADD COLUMN IF NOT EXISTS UlazniPDV kwbit,
    ADD COLUMN IF NOT EXISTS IzlazniPDV kwbit;

CREATE TABLE IF NOT EXISTS FakturiranjeRabatneSkupineZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRabatneSkupineZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE TABLE IF NOT EXISTS FakturiranjeRabatneSkupineStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeRabatneSkupineStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FakturiranjeRabatneSkupineZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS Rabat1 double precision,
    ADD COLUMN IF NOT EXISTS Rabat2 double precision,
    ADD COLUMN IF NOT EXISTS Provizija double precision,
    ADD COLUMN IF NOT EXISTS PopustUzStavku double precision,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- Business partners: one register for every entity of the installation.
ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS Naziv1 citext,
    ADD COLUMN IF NOT EXISTS Naziv2 citext,
    ADD COLUMN IF NOT EXISTS SkraceniNaziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS PorezniBroj citext,
    ADD COLUMN IF NOT EXISTS MaticniBroj citext,
    ADD COLUMN IF NOT EXISTS MBS citext,
    ADD COLUMN IF NOT EXISTS GLN_broj citext,
    ADD COLUMN IF NOT EXISTS MIBPG citext,
    ADD COLUMN IF NOT EXISTS Adresa citext,
    ADD COLUMN IF NOT EXISTS PostaID uuid,
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS DrzavaID uuid,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS Telefon2 citext,
    ADD COLUMN IF NOT EXISTS Telefax citext,
    ADD COLUMN IF NOT EXISTS Mobitel citext,
    ADD COLUMN IF NOT EXISTS EMail citext,
    ADD COLUMN IF NOT EXISTS KontaktOsoba citext,
    ADD COLUMN IF NOT EXISTS Web citext,
    ADD COLUMN IF NOT EXISTS OblikRadneOrganizacijeID uuid,
    ADD COLUMN IF NOT EXISTS DostavaAdresa citext,
    ADD COLUMN IF NOT EXISTS DostavaPostaID uuid,
    ADD COLUMN IF NOT EXISTS DostavaMjesto citext,
    ADD COLUMN IF NOT EXISTS DostavaDrzavaID uuid,
    ADD COLUMN IF NOT EXISTS Kupac kwbit,
    ADD COLUMN IF NOT EXISTS Dobavljac kwbit,
    ADD COLUMN IF NOT EXISTS Proizvodjac kwbit,
    ADD COLUMN IF NOT EXISTS Uvoznik kwbit,
    ADD COLUMN IF NOT EXISTS Prijevoznik kwbit,
    ADD COLUMN IF NOT EXISTS ProracunskaOrganizacija kwbit,
    ADD COLUMN IF NOT EXISTS NeprofitnaOrganizacija kwbit,
    ADD COLUMN IF NOT EXISTS NijeUSustavuPDVa kwbit,
    ADD COLUMN IF NOT EXISTS NeDozvoliProdajuNaDokument kwbit,
    ADD COLUMN IF NOT EXISTS ProdajaNaOdgodu kwbit,
    ADD COLUMN IF NOT EXISTS UgovorniPartner kwbit,
    ADD COLUMN IF NOT EXISTS KupacUljeZaLozenje kwbit,
    ADD COLUMN IF NOT EXISTS KupacPlaviDizel kwbit,
    ADD COLUMN IF NOT EXISTS Kategorija1 kwbit,
    ADD COLUMN IF NOT EXISTS Kategorija2 kwbit,
    ADD COLUMN IF NOT EXISTS SmjestajnaJedinica kwbit,
    ADD COLUMN IF NOT EXISTS WebShopKupac kwbit,
    ADD COLUMN IF NOT EXISTS StatusNeaktivno kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniPartneriStatusiID uuid,
    ADD COLUMN IF NOT EXISTS ObracunPremaNaplacenimNaknadama kwbit,
    ADD COLUMN IF NOT EXISTS KupacGradanin kwbit,
    ADD COLUMN IF NOT EXISTS GenUlazaPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS GenUlazaProfitniCentarID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIRANaKupcaID uuid,
    ADD COLUMN IF NOT EXISTS RobnoOtvoreneStavkeZaPPKontoID uuid,
    ADD COLUMN IF NOT EXISTS InitIznosLimita numeric(19, 4),
    ADD COLUMN IF NOT EXISTS InternaOrganizacijskaJedinica kwbit,
    ADD COLUMN IF NOT EXISTS RobnoProdajnaCijenaJeCijenaIzProdajnogCjenika kwbit,
    ADD COLUMN IF NOT EXISTS DefPOSNaDokumentDokumentID uuid,
    ADD COLUMN IF NOT EXISTS OpisNaPOSRacunu citext,
    ADD COLUMN IF NOT EXISTS KreditiMinimalniIznosMjesecneRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KreditiMaksimalniBrojRata integer,
    ADD COLUMN IF NOT EXISTS ProdajaNaKredit kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerNazivDokumenta citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerOznakaDokumenta citext,
    ADD COLUMN IF NOT EXISTS UvozERPIraKontoID uuid,
    ADD COLUMN IF NOT EXISTS UvozERPUraKontoID uuid,
    ADD COLUMN IF NOT EXISTS eVisitorSifraObjekta citext,
    ADD COLUMN IF NOT EXISTS PartnerWebOznaka citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS eRacunKontaktOsoba citext,
    ADD COLUMN IF NOT EXISTS eRacunKontaktTelefon citext,
    ADD COLUMN IF NOT EXISTS eRacunKontaktEmail citext,
    ADD COLUMN IF NOT EXISTS NeSaljiERacune kwbit,
    ADD COLUMN IF NOT EXISTS JavniNarucitelj kwbit,
    ADD COLUMN IF NOT EXISTS InterniIdentifikatorKupca citext,
    ADD COLUMN IF NOT EXISTS eRacunFTP_server citext,
    ADD COLUMN IF NOT EXISTS eRacunFTP_user citext,
    ADD COLUMN IF NOT EXISTS eRacunFTP_port integer,
    ADD COLUMN IF NOT EXISTS eRacunFTP_passive kwbit,
    ADD COLUMN IF NOT EXISTS eRacunFTP_autologin kwbit,
    ADD COLUMN IF NOT EXISTS eRacunFTP_pass citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;
-- Two partners never share both name lines.
CREATE UNIQUE INDEX IF NOT EXISTS PoslovniPartneri_Naziv ON PoslovniPartneri (Naziv1, Naziv2);
CREATE INDEX IF NOT EXISTS PoslovniPartneri_PorezniBroj ON PoslovniPartneri (PorezniBroj);
CREATE INDEX IF NOT EXISTS PoslovniPartneri_Oznaka ON PoslovniPartneri (Oznaka);

ALTER TABLE Racuni ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID) ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS Racuni_Partner ON Racuni (PoslovniPartnerID);

ALTER TABLE PoslovniPartneriUvjetiProdaje
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS RabatnaSkupinaID uuid REFERENCES FakturiranjeRabatneSkupineZaglavlja (ID),
    ADD COLUMN IF NOT EXISTS DospijecePlacanjaID uuid REFERENCES FakturiranjeDospijecaPlacanja (ID),
    ADD COLUMN IF NOT EXISTS DatumLimita timestamp,
    ADD COLUMN IF NOT EXISTS RokPlacanja integer,
    ADD COLUMN IF NOT EXISTS PotrebnaDostava kwbit,
    ADD COLUMN IF NOT EXISTS TekstNaRacunu citext,
    ADD COLUMN IF NOT EXISTS GodisnjaIzjava kwbit,
    ADD COLUMN IF NOT EXISTS DatumGodisnjeIzjave timestamp,
    ADD COLUMN IF NOT EXISTS ObracunKamata kwbit,
    ADD COLUMN IF NOT EXISTS KamatnaStopaID uuid,
    ADD COLUMN IF NOT EXISTS BrojNarudzbenice citext,
    ADD COLUMN IF NOT EXISTS BrojUgovora citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS ImeIPrezime citext,
    ADD COLUMN IF NOT EXISTS OrganizacijskaJedinica citext,
    ADD COLUMN IF NOT EXISTS Odjel citext,
    ADD COLUMN IF NOT EXISTS Funkcija citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS Mobitel citext,
    ADD COLUMN IF NOT EXISTS EMail citext,
    ADD COLUMN IF NOT EXISTS MjesecniLimit numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DefPOSNaDokumentDokumentID uuid,
    ADD COLUMN IF NOT EXISTS OpisNaPOSRacunu citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Prijavljen kwbit,
    ADD COLUMN IF NOT EXISTS ZaduzenjePoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS GLN_broj citext,
    ADD COLUMN IF NOT EXISTS PostalZoneID uuid,
    ADD COLUMN IF NOT EXISTS CountryID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- Business units point at the partner (and the partner's contact) they serve.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerStrogoOgranici kwbit,
    ADD COLUMN IF NOT EXISTS PoCijeniSaPDVom kwbit;

-- Goods and services: one register for the whole database.
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS BarCode citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Naziv2 citext,
    ADD COLUMN IF NOT EXISTS Naziv3 citext,
    ADD COLUMN IF NOT EXISTS OriginalniNaziv citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS PorukaKodProdaje citext,
    ADD COLUMN IF NOT EXISTS StatusAktivnosti kwbit,
    ADD COLUMN IF NOT EXISTS JedinicaMjereID uuid,
    ADD COLUMN IF NOT EXISTS Masa double precision,
    ADD COLUMN IF NOT EXISTS Dimenzije citext,
    ADD COLUMN IF NOT EXISTS Zapremina citext,
    ADD COLUMN IF NOT EXISTS OsnovnoPakiranjeKomada integer,
    ADD COLUMN IF NOT EXISTS MedjuodnosOpis citext,
    ADD COLUMN IF NOT EXISTS MedjuodnosJedinicaMjereID uuid,
    ADD COLUMN IF NOT EXISTS MasaPoJediniciMjere double precision,
    ADD COLUMN IF NOT EXISTS KoeficijentPoJediniciMjere double precision,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS UlazniPorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaLuksuzneProizvodeID uuid,
    ADD COLUMN IF NOT EXISTS CarinaID uuid,
    ADD COLUMN IF NOT EXISTS KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoKontoID uuid,
    ADD COLUMN IF NOT EXISTS KontoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS PosebanPorez kwbit,
    ADD COLUMN IF NOT EXISTS NazivPosebnogPoreza1 citext,
    ADD COLUMN IF NOT EXISTS NazivPosebnogPoreza2 citext,
    ADD COLUMN IF NOT EXISTS NazivPosebnogPoreza3 citext,
    ADD COLUMN IF NOT EXISTS StopaPosebnogPoreza1 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS StopaPosebnogPoreza2 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS StopaPosebnogPoreza3 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OsnovicaPosebnogPoreza1 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OsnovicaPosebnogPoreza2 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OsnovicaPosebnogPoreza3 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosPosebnogPoreza1 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosPosebnogPoreza2 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosPosebnogPoreza3 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS FiskalizacijaOslobodenoPlacanjaPDVa kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizacijaPosebanPostupakOporezivanjaMarze kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizacijaNePodlijezeOporezivanju kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizacijaPosebanPostupakPutnickeAgencije kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizacijaPosebanPostupakUmjetnickaDjela kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizacijaPosebanPostupakKolekcionarskiPredmeti kwbit,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid,
    ADD COLUMN IF NOT EXISTS KpdID uuid,
    ADD COLUMN IF NOT EXISTS AmbalazaKpdID uuid,
    ADD COLUMN IF NOT EXISTS BrandID uuid,
    ADD COLUMN IF NOT EXISTS Velicina citext,
    ADD COLUMN IF NOT EXISTS Tagovi citext,
    ADD COLUMN IF NOT EXISTS GrupaProizvodaID uuid,
    ADD COLUMN IF NOT EXISTS KoeficijentGrupeProizvoda double precision,
    ADD COLUMN IF NOT EXISTS FisKatalogID uuid,
    ADD COLUMN IF NOT EXISTS Roba kwbit,
    ADD COLUMN IF NOT EXISTS Usluga kwbit,
    ADD COLUMN IF NOT EXISTS Proizvod kwbit,
    ADD COLUMN IF NOT EXISTS Poluproizvod kwbit,
    ADD COLUMN IF NOT EXISTS Repromaterijal kwbit,
    ADD COLUMN IF NOT EXISTS TrgovackaRoba kwbit,
    ADD COLUMN IF NOT EXISTS KomisionaRoba kwbit,
    ADD COLUMN IF NOT EXISTS OpasnaKemikalija kwbit,
    ADD COLUMN IF NOT EXISTS OsnovnaRoba kwbit,
    ADD COLUMN IF NOT EXISTS IzvedenaRoba kwbit,
    ADD COLUMN IF NOT EXISTS Predujam kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodPrirast kwbit,
    ADD COLUMN IF NOT EXISTS Vozilo kwbit,
    ADD COLUMN IF NOT EXISTS PosebnaNaknadaZaOkolis kwbit,
    ADD COLUMN IF NOT EXISTS PosebanPorezNaMotornaVozila kwbit,
    ADD COLUMN IF NOT EXISTS TuristickaPristojba kwbit,
    ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDVEuro numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PlanskaMinimalnaKolicina double precision,
    ADD COLUMN IF NOT EXISTS PlanskaOptimalnaKolicina double precision,
    ADD COLUMN IF NOT EXISTS PlanskaKolicinaZaNarudzbu double precision,
    ADD COLUMN IF NOT EXISTS NabavnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS VeleprodajnaMarza double precision,
    ADD COLUMN IF NOT EXISTS VeleprodajnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS MaloprodajnaMarza double precision,
    ADD COLUMN IF NOT EXISTS DobavljacID uuid,
    ADD COLUMN IF NOT EXISTS InicijalnaPozicijaID uuid,
    ADD COLUMN IF NOT EXISTS InicijalnaPozicija citext,
    ADD COLUMN IF NOT EXISTS UnosPozicije kwbit,
    ADD COLUMN IF NOT EXISTS UnosSerijskogBroja kwbit,
    ADD COLUMN IF NOT EXISTS Ambalaza kwbit,
    ADD COLUMN IF NOT EXISTS AmbalazaNaziv citext,
    ADD COLUMN IF NOT EXISTS AmbalazaOpis citext,
    ADD COLUMN IF NOT EXISTS AmbalazaIznosPovratneNaknade numeric(19, 4),
    ADD COLUMN IF NOT EXISTS AmbalazaIznosPovratneNaknadeEUR numeric(19, 4),
    ADD COLUMN IF NOT EXISTS AmbalazaIznosPoticajneNaknade numeric(19, 4),
    ADD COLUMN IF NOT EXISTS AmbalazaIznosNaknadeZaZbrinjavanje numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PrikazUCjeniku kwbit,
    ADD COLUMN IF NOT EXISTS PrikazNaWebu kwbit,
    ADD COLUMN IF NOT EXISTS PrikazUProdaji kwbit,
    ADD COLUMN IF NOT EXISTS PrikazUPosBlagajni kwbit,
    ADD COLUMN IF NOT EXISTS PromjenaCijeneKodProdaje kwbit,
    ADD COLUMN IF NOT EXISTS PromjenaPopustaKodProdaje kwbit,
    ADD COLUMN IF NOT EXISTS IspisEtiketa kwbit,
    ADD COLUMN IF NOT EXISTS NijeUProdaji kwbit,
    ADD COLUMN IF NOT EXISTS PromjenaIznosaKodProdaje kwbit,
    ADD COLUMN IF NOT EXISTS UnosUDecimalama kwbit,
    ADD COLUMN IF NOT EXISTS DozvoljeniOdlazakUMinus kwbit,
    ADD COLUMN IF NOT EXISTS IspisEtiketaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS IspisDeklaracijaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS NeRadiZapisnikOPopustu kwbit,
    ADD COLUMN IF NOT EXISTS ObavezanUnosPoslovnogPartnera kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaJedinicaMjere citext,
    ADD COLUMN IF NOT EXISTS ProizvodnjaPotrebnoVrijeme citext,
    ADD COLUMN IF NOT EXISTS ProizvodnjaRokUpotrebe citext,
    ADD COLUMN IF NOT EXISTS DefPeriodRadaID uuid,
    ADD COLUMN IF NOT EXISTS DefRadnoMjestoID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodnjaAutomatskoZaduzenje kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaAutomatskoZaduzenjeSklRepro kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaDokumentAutomatskogZaduzenjaID uuid,
    ADD COLUMN IF NOT EXISTS NarudzbaProizvodnji kwbit,
    ADD COLUMN IF NOT EXISTS POSPrinterNarudzbeKuhinjiID uuid,
    ADD COLUMN IF NOT EXISTS KaloKodSkladistenja double precision,
    ADD COLUMN IF NOT EXISTS KaloKodPripreme double precision,
    ADD COLUMN IF NOT EXISTS KaloKodPovrata double precision,
    ADD COLUMN IF NOT EXISTS UlazniKaloSusenjaZitaPosto double precision,
    ADD COLUMN IF NOT EXISTS IzlazniKaloSusenjaZitaPosto double precision,
    ADD COLUMN IF NOT EXISTS PostotakOsusenogZita double precision,
    ADD COLUMN IF NOT EXISTS ProizvodjacID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodjacNaziv citext,
    ADD COLUMN IF NOT EXISTS ProizvodjacAdresa citext,
    ADD COLUMN IF NOT EXISTS ZemljaPorijekla citext,
    ADD COLUMN IF NOT EXISTS AtestBroj citext,
    ADD COLUMN IF NOT EXISTS AtestDatum timestamp,
    ADD COLUMN IF NOT EXISTS Jamstvo citext,
    ADD COLUMN IF NOT EXISTS Web citext,
    ADD COLUMN IF NOT EXISTS Slika citext,
    ADD COLUMN IF NOT EXISTS SlikaMala citext,
    ADD COLUMN IF NOT EXISTS POSIspisiNazivRobeNaDugmetu kwbit,
    ADD COLUMN IF NOT EXISTS POSRedniBrojZaPrikazRobe integer,
    ADD COLUMN IF NOT EXISTS BojaPozadineArtikla citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS FakturiranjeRoba_Naziv ON FakturiranjeRoba (Naziv);
CREATE INDEX IF NOT EXISTS FakturiranjeRoba_KataloskaOznaka ON FakturiranjeRoba (KataloskaOznaka);

-- Classifiers (article groups) and the defaults they give a new article.
ALTER TABLE FakturiranjeKlasifikatori
    ADD COLUMN IF NOT EXISTS BrziPristup kwbit,
    ADD COLUMN IF NOT EXISTS DefPorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS DefPorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS DefProizvod kwbit,
    ADD COLUMN IF NOT EXISTS DefUsluga kwbit,
    ADD COLUMN IF NOT EXISTS DefRepromaterijal kwbit,
    ADD COLUMN IF NOT EXISTS DefOsnovnaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefIzvedenaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefProizvodnjaAutomatskoZaduzenje kwbit,
    ADD COLUMN IF NOT EXISTS DefProizvodnjaAutomatskoZaduzenjeSklRepro kwbit,
    ADD COLUMN IF NOT EXISTS DefKomisionaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DefIspisEtiketaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS DefKpdId uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuAOPOznakaID uuid,
    ADD COLUMN IF NOT EXISTS NarudzbaProizvodnji kwbit,
    ADD COLUMN IF NOT EXISTS BrandID uuid,
    ADD COLUMN IF NOT EXISTS Tagovi citext;

-- The entity's settings the goods register reads.
ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS ProdajaDefaultPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS ProdajaVozila kwbit,
    ADD COLUMN IF NOT EXISTS OpasneKemikalije kwbit,
    ADD COLUMN IF NOT EXISTS RobnoPrefiksOznakeKodOtvaranjaRepromaterijala citext,
    ADD COLUMN IF NOT EXISTS RobnoPrefiksOznakeKodOtvaranjaNoveRobe citext,
    ADD COLUMN IF NOT EXISTS RobnoDefIspisEtiketaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS RobnoDefIspisDeklaracijaPojedinacno kwbit,
    ADD COLUMN IF NOT EXISTS RobnoStanjeIZaPrethodnuGodinu kwbit,
    ADD COLUMN IF NOT EXISTS SifraDjelatnosti citext,
    ADD COLUMN IF NOT EXISTS PodrucjeDjelatnosti citext;

-- Sales price lists: a header per business unit, currency and date; every price change
-- adds an item, the highest RedniBroj of an article being its current price.
ALTER TABLE FakturiranjeProdajniCjenikZaglavlja
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE FakturiranjeProdajniCjenikStavke
    ADD COLUMN IF NOT EXISTS CijenaSPDVExtra numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDVParty numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV3 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV4 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV5 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV6 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CijenaSPDV7 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Rabat_VP double precision,
    ADD COLUMN IF NOT EXISTS Rabat_akcija double precision,
    ADD COLUMN IF NOT EXISTS Akcija kwbit,
    ADD COLUMN IF NOT EXISTS BestBuy kwbit,
    ADD COLUMN IF NOT EXISTS PosebnaPonuda kwbit,
    ADD COLUMN IF NOT EXISTS ValutaID uuid,
    ADD COLUMN IF NOT EXISTS PozicijaID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- Business units of an entity: general data, address, the partner served, production and
-- transfer settings, and the fiscal premises with its certificate.
CREATE TABLE IF NOT EXISTS MjestaTroska (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS WebOznaka citext,
    ADD COLUMN IF NOT EXISTS ERacunOznaka citext,
    ADD COLUMN IF NOT EXISTS PovratnaNaknada kwbit,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnju kwbit,
    ADD COLUMN IF NOT EXISTS PoNabavnojCijeni kwbit,
    ADD COLUMN IF NOT EXISTS OsnovnaCijenaNaDvijeDecimale kwbit,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS DefFakturiraID uuid,
    ADD COLUMN IF NOT EXISTS UlicaIBroj citext,
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS KontaktOsoba citext,
    ADD COLUMN IF NOT EXISTS PostaID uuid,
    ADD COLUMN IF NOT EXISTS OpcinaID uuid,
    ADD COLUMN IF NOT EXISTS RobnoPlanskiCjenikID uuid,
    ADD COLUMN IF NOT EXISTS RobnoProdajniCjenikID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodnjaDokumentZaduzenjaID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodnjaDokumentZaduzenjaSklReproID uuid,
    ADD COLUMN IF NOT EXISTS RobnoGenDokIzlazaPutanjaDoXMLDatoteke citext,
    ADD COLUMN IF NOT EXISTS RobnoGenDokIzlazaBrojcanaOznakaXMLDatoteke citext,
    ADD COLUMN IF NOT EXISTS RobnoGenDokIzlazaPreuzmiSaFtpServera kwbit,
    ADD COLUMN IF NOT EXISTS RobnoGenDokIzlazaDefIzlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS RobnoGenDokUlazaDefUlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS RobnoGenDokUlazaDefRobaID uuid,
    ADD COLUMN IF NOT EXISTS RobnoGenDokUlazaDefPoslPartID uuid,
    ADD COLUMN IF NOT EXISTS RobnoGenDokIzlazaDefPoslPartID uuid,
    ADD COLUMN IF NOT EXISTS ServerPoslao timestamp,
    ADD COLUMN IF NOT EXISTS ServerPrimio timestamp,
    ADD COLUMN IF NOT EXISTS KlijentPoslao timestamp,
    ADD COLUMN IF NOT EXISTS KlijentPrimio timestamp,
    ADD COLUMN IF NOT EXISTS IniOdDatumaKnjizenja timestamp,
    ADD COLUMN IF NOT EXISTS NeIzvoziDokumenteZaduzenjaUDBF kwbit,
    ADD COLUMN IF NOT EXISTS OznakaDatotekeIzvoza citext,
    ADD COLUMN IF NOT EXISTS FTPDatumVrijemeZadnjegPreuzimanja timestamp,
    ADD COLUMN IF NOT EXISTS FTPProvjeriUvozNaPos_IntervalMinuta integer,
    ADD COLUMN IF NOT EXISTS StrogaKontrolaPrijenosaPodataka kwbit,
    ADD COLUMN IF NOT EXISTS StrogaKontrolaUpdateServer kwbit,
    ADD COLUMN IF NOT EXISTS DatumVrijemeSlanjaUpitaNaKeksPay timestamp,
    ADD COLUMN IF NOT EXISTS FTPProvjeriKeksPayUpit_IntervalMinuta integer,
    ADD COLUMN IF NOT EXISTS ProvjeraWelmoServiceNarudzbi_IntervalMinuta integer,
    ADD COLUMN IF NOT EXISTS ProvjeraFiskalizacijeNapojnice_IntervalMinuta integer,
    ADD COLUMN IF NOT EXISTS ProvjeraFiskalizacijeRacuna_IntervalMinuta integer,
    ADD COLUMN IF NOT EXISTS RobnoRadiExportRacuna kwbit,
    ADD COLUMN IF NOT EXISTS RobnoPutanjaZaExportRacuna citext,
    ADD COLUMN IF NOT EXISTS RobnoRadiExportRacunaUXML kwbit,
    ADD COLUMN IF NOT EXISTS FisNacinPlacanjaZaOstalo citext,
    ADD COLUMN IF NOT EXISTS PrikaziNacinPlacanjaOstaloKao citext,
    ADD COLUMN IF NOT EXISTS NazivEVisitorUsluge citext,
    ADD COLUMN IF NOT EXISTS IznosBoravisnePristojbe double precision,
    ADD COLUMN IF NOT EXISTS AutomatskaOdjavaTurista kwbit,
    ADD COLUMN IF NOT EXISTS IniciraSeEuroCjenik kwbit,
    ADD COLUMN IF NOT EXISTS StatusNijeAktivna kwbit,
    ADD COLUMN IF NOT EXISTS PrikaziAkcijskiCjenikKao citext,
    ADD COLUMN IF NOT EXISTS PrikaziEkstraCjenikKao citext,
    ADD COLUMN IF NOT EXISTS PrikaziCjenik3Kao citext,
    ADD COLUMN IF NOT EXISTS PrikaziCjenik4Kao citext,
    ADD COLUMN IF NOT EXISTS PrikaziCjenik5Kao citext,
    ADD COLUMN IF NOT EXISTS PrikaziCjenik6Kao citext,
    ADD COLUMN IF NOT EXISTS PrikaziCjenik7Kao citext,
    ADD COLUMN IF NOT EXISTS KeksPayCid citext,
    ADD COLUMN IF NOT EXISTS KeksPayTid citext,
    ADD COLUMN IF NOT EXISTS KeksPayNaGotovinskiRacun kwbit,
    ADD COLUMN IF NOT EXISTS KeksPayOIBFirmenaQRCode kwbit,
    ADD COLUMN IF NOT EXISTS BrojeviNarudzbeAktivni kwbit,
    ADD COLUMN IF NOT EXISTS StartniBrojNarudzbe integer,
    ADD COLUMN IF NOT EXISTS KrajnjiBrojNarudzbe integer,
    ADD COLUMN IF NOT EXISTS WebGlavnoSkladiste kwbit,
    ADD COLUMN IF NOT EXISTS SkladisteKupciKomisija kwbit,
    ADD COLUMN IF NOT EXISTS CijenaIzProdajnogCjenika kwbit,
    ADD COLUMN IF NOT EXISTS UgovorniRabatiCjenikID uuid,
    ADD COLUMN IF NOT EXISTS ProdajniCjenikID uuid,
    ADD COLUMN IF NOT EXISTS FiskalnaOznakaPJ citext,
    ADD COLUMN IF NOT EXISTS FisAdresaUlica citext,
    ADD COLUMN IF NOT EXISTS FisAdresaKucniBroj citext,
    ADD COLUMN IF NOT EXISTS FisAdresaDodatakKucnomBroju citext,
    ADD COLUMN IF NOT EXISTS FisAdresaBrojPoste citext,
    ADD COLUMN IF NOT EXISTS FisAdresaNaselje citext,
    ADD COLUMN IF NOT EXISTS FisAdresaOpcina citext,
    ADD COLUMN IF NOT EXISTS FisOstaliTipPoslovnogProstora citext,
    ADD COLUMN IF NOT EXISTS FisRadnoVrijeme citext,
    ADD COLUMN IF NOT EXISTS FisDatumPocetkaPrimjene timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumPocetkaRada timestamp,
    ADD COLUMN IF NOT EXISTS FisOznakaZatvaranja citext,
    ADD COLUMN IF NOT EXISTS FisOznakaSlijednosti citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemePrijaveNovogRadnogVremena timestamp,
    ADD COLUMN IF NOT EXISTS FisSpecificnaNamjena citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanjaInfoNaFTP timestamp,
    ADD COLUMN IF NOT EXISTS FisPutanjaCertifikat citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaZahtjevXML citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaOdgovorXML citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatFile citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatPass citext,
    ADD COLUMN IF NOT EXISTS FisNoviEncodeDecodePass kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;

CREATE TABLE IF NOT EXISTS FakturiranjePoslovneJedinicePostotakRUCa (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjePoslovneJedinicePostotakRUCa
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp,
    ADD COLUMN IF NOT EXISTS PostotakProsjecnogRUCa double precision,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
