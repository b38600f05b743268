-- Automatic posting of sales, cash sales and stock documents into the general ledger: the
-- posting rules of a document kind (an account and a side per rule slot, the voucher kind, the
-- description prefix and the output-VAT book of each rule set), the link of a posted document to
-- its voucher, and the ledger and VAT-book columns the postings write. Tables and columns that
-- the ledger's own scripts make as well are added only when missing.

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS KnjizenjeDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOpis citext,
    ADD COLUMN IF NOT EXISTS KnjizenjeKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROpis citext,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeUkupanIznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeUkupanIznosStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod0KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod0StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPrihod23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPovratnaNaknadaKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPovratnaNaknadaStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPorezNaPotrosnjuKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeProizvodiPorezNaPotrosnjuStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod0KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod0StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPrihod23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPovratnaNaknadaKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPovratnaNaknadaStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPorezNaPotrosnjuKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOstaloPorezNaPotrosnjuStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRUkupanIznos1KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRUkupanIznos1StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRUkupanIznos2KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRUkupanIznos2StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRGotovinaKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRGotovinaStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRCekoviKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRCekoviStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKarticeKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKarticeStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKreditKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKreditStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod0KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod0StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPrihod23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPovratnaNaknadaKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPovratnaNaknadaStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPorezNaPotrosnjuKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRProizvodiPorezNaPotrosnjuStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod0KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod0StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPrihod23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV10KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV22KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV23KontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPovratnaNaknadaKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPovratnaNaknadaStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPorezNaPotrosnjuKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROstaloPorezNaPotrosnjuStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceNabavniIznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceNabavniIznosStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatnicePrijelazniKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatnicePrijelazniKontoStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceDobavljacNaPrijelazni kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceUslugeKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceUslugeStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeNabavniIznosKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeNabavniIznosStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkePrijelazniKontoID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkePrijelazniKontoStranaID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeDobavljacNaPrijelazni kwbit;

-- Sides of a posting rule ("Dugovna", "Potražna") and kinds of accounts.
CREATE TABLE IF NOT EXISTS Strane (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Strane ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE TABLE IF NOT EXISTS VrsteKonta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE VrsteKonta ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE KontniPlan ADD COLUMN IF NOT EXISTS VrstaKontaID uuid;

CREATE TABLE IF NOT EXISTS FinancijskoStatusi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoStatusi
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

-- The voucher and item columns a generated voucher fills.
ALTER TABLE FinancijskoZaglavlja
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4),
    ADD COLUMN IF NOT EXISTS StatusID uuid;
CREATE INDEX IF NOT EXISTS FinancijskoZaglavlja_Broj
    ON FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum);
ALTER TABLE FinancijskoStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS VeznaOznaka citext;
CREATE INDEX IF NOT EXISTS FinancijskoStavke_Zaglavlje ON FinancijskoStavke (ZaglavljeID, RedniBroj);

-- The output-VAT book row of a posted invoice.
ALTER TABLE FinancijskoIRA
    ADD COLUMN IF NOT EXISTS DatumIsporuke timestamp,
    ADD COLUMN IF NOT EXISTS eVrstaDokumentaID uuid,
    ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NePodlijezeOporezivanju numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnju numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica25 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez25 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica23 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez23 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica22 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez22 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica13 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez13 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica10 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez10 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Osnovica5 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Porez5 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS VrijednostIsporuke0 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS TuzemniPrijenosPorezneObveze numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OslobodjenoTuzemstvo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OslobodjenoIzvoz numeric(19, 4),
    ADD COLUMN IF NOT EXISTS OslobodjenoOstalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IsporukaDobaraUDrugimClanicamaEU numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IsporukaDobaraUnutarEU numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ObavljeneUslugeUnutarEU numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ObavljeneUslugeOsobamaIzvanHR numeric(19, 4),
    ADD COLUMN IF NOT EXISTS SastavljanjeDobaraUDrugojClaniciEU numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IsporukeNPSuEU numeric(19, 4);
CREATE INDEX IF NOT EXISTS FinancijskoIRA_Broj ON FinancijskoIRA (BrojIzlaznogRacuna);

-- One row per posted document, naming its voucher; a document is posted once, whoever posts it.
ALTER TABLE FakturiranjeFinancijsko
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS FinancijskoZaglavljeID uuid;
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeFinancijsko_JedanPut
    ON FakturiranjeFinancijsko (FakturiranjeZaglavljeID);
CREATE INDEX IF NOT EXISTS FakturiranjeFinancijsko_Temeljnica ON FakturiranjeFinancijsko (FinancijskoZaglavljeID);
