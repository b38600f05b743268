-- Stock documents on the shared goods-document tables: the columns the stock screens read and
-- write, the user's stock settings, the accompanying-document kinds and delivery modes, the
-- posting-rule columns of the document kinds, and the stock-level trigger that keeps
-- FakturiranjeStanje current from the saved lines. Tables are created only when missing and
-- columns added only when missing.

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS PreuzeoPravoVlasnistvaKorisnik citext,
    ADD COLUMN IF NOT EXISTS PoslovniPartner citext,
    ADD COLUMN IF NOT EXISTS UlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS UlazniDokumentBroj citext,
    ADD COLUMN IF NOT EXISTS URUkupniIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DatumDopreme timestamp,
    ADD COLUMN IF NOT EXISTS NacinDopremeID uuid,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS NosiocTroskaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Provizija double precision,
    ADD COLUMN IF NOT EXISTS Popust1 double precision,
    ADD COLUMN IF NOT EXISTS Popust2 double precision;

ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS UlaznaPDVCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniPDVIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniRabatPosto double precision,
    ADD COLUMN IF NOT EXISTS UlazniRabatCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniRabatIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaBezPDVa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniIznosBezPDVa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlazniIznosSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijenaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS DatumUsluge timestamp;

-- The user's stock settings beyond the period: the kinds the ribbon opens, the employee of new
-- documents, and the posting-rule columns the row carries.
ALTER TABLE SkladisnoPostavke
    ADD COLUMN IF NOT EXISTS DefaultUlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefaultIzlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefaultDjelatnikID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoUkupnoID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoUkupnoStranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPrihodID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPrihodStranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaOpis citext;

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeNaciniDopreme', 'FakturiranjeUlazniDokumenti']
    LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS Naziv citext,'
                       ' ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT clock_timestamp(),'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT clock_timestamp(),'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user', t);
    END LOOP;
END $$;

-- Posting rules of the document kinds: for every rule an account (KontniPlan) and a side
-- (Strane), the journal document types, descriptions, VAT books and switches.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY[
        'UkupanIznos',
        'ProizvodiPrihod0', 'OstaloPrihod0', 'ProizvodiPrihod10', 'OstaloPrihod10',
        'ProizvodiPDV10', 'OstaloPDV10', 'ProizvodiPrihod22', 'OstaloPrihod22',
        'ProizvodiPDV22', 'OstaloPDV22', 'ProizvodiPrihod23', 'OstaloPrihod23',
        'ProizvodiPDV23', 'OstaloPDV23', 'ProizvodiPovratnaNaknada', 'OstaloPovratnaNaknada',
        'ProizvodiPorezNaPotrosnju', 'OstaloPorezNaPotrosnju',
        'GRUkupanIznos1', 'GRUkupanIznos2', 'GRGotovina', 'GRCekovi', 'GRKartice', 'GRKredit',
        'GROstalo',
        'GRProizvodiPrihod0', 'GROstaloPrihod0', 'GRProizvodiPrihod10', 'GROstaloPrihod10',
        'GRProizvodiPDV10', 'GROstaloPDV10', 'GRProizvodiPrihod22', 'GROstaloPrihod22',
        'GRProizvodiPDV22', 'GROstaloPDV22', 'GRProizvodiPrihod23', 'GROstaloPrihod23',
        'GRProizvodiPDV23', 'GROstaloPDV23', 'GRProizvodiPovratnaNaknada',
        'GROstaloPovratnaNaknada', 'GRProizvodiPorezNaPotrosnju', 'GROstaloPorezNaPotrosnju',
        'PrimkeNabavniIznos', 'IzdatniceNabavniIznos', 'IzdatniceUsluge',
        'PrijemniListoviURADobavljac', 'PrijemniListoviURANeoporezivo',
        'PrijemniListoviURAPretporez10', 'PrijemniListoviURAPretporez22',
        'PrijemniListoviURAPretporez23', 'PrijemniListoviURAAmbalaza', 'PrijemniListoviURAOstalo',
        'PrijemniListoviTransport', 'PrijemniListoviCarina', 'PrijemniListoviOsiguranje',
        'PrijemniListoviSpedicija', 'PrijemniListoviTrosarina', 'PrijemniListoviUsluge',
        'PrijemniListoviInterni', 'PrijemniListoviOstali', 'PrijemniListoviRUC',
        'PrijemniListoviPDV10', 'PrijemniListoviPDV22', 'PrijemniListoviPDV23',
        'PrijemniListoviPovratnaNaknada', 'PrijemniListoviUkupnoZaduzenje']
    LOOP
        EXECUTE format('ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS %s uuid,'
                       ' ADD COLUMN IF NOT EXISTS %s uuid',
                       'Knjizenje' || r || 'KontoID', 'Knjizenje' || r || 'StranaID');
    END LOOP;
    -- The four transit accounts keep their account column without the doubled "Konto".
    FOREACH r IN ARRAY ARRAY['PrimkePrijelazniKonto', 'IzdatnicePrijelazniKonto',
                             'PrijemniListoviURAPrijelazniKonto', 'PrijemniListoviPrijelazniKonto']
    LOOP
        EXECUTE format('ALTER TABLE FakturiranjeDokumenti ADD COLUMN IF NOT EXISTS %s uuid,'
                       ' ADD COLUMN IF NOT EXISTS %s uuid',
                       'Knjizenje' || r || 'ID', 'Knjizenje' || r || 'StranaID');
    END LOOP;
END $$;

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS KnjizenjeDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviDokumentID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeOpis citext,
    ADD COLUMN IF NOT EXISTS KnjizenjeGROpis citext,
    ADD COLUMN IF NOT EXISTS KnjizenjeKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjeGRKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS KnjizenjePrimkeDobavljacNaPrijelazni kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjeIzdatniceDobavljacNaPrijelazni kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviURADobavljacNaPrijelazni kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviDobavljacNaPrijelazni kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviUlazniRacun kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviPrijemniList kwbit,
    ADD COLUMN IF NOT EXISTS KnjizenjePrijemniListoviPoslovnaJedinicaNaUkupnoZaduzenje kwbit;

\i dokumenti/skladisnopomaknistanje.sql

\i dokumenti/trgfakturiranjestavkeinsupdstanje.sql

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeInsUpdStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeInsUpdStanje
    AFTER INSERT OR DELETE OR UPDATE OF RobaID, ZaglavljeID, UlaznaKolicina, IzlaznaKolicina
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeInsUpdStanje();

\i dokumenti/trgfakturiranjezaglavljastanje.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStanje
    AFTER UPDATE OF RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum
    ON FakturiranjeZaglavlja FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaStanje();

\i dokumenti/trgfakturiranjezaglavljabrisanjestanje.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaBrisanjeStanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaBrisanjeStanje
    BEFORE DELETE ON FakturiranjeZaglavlja FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaBrisanjeStanje();
