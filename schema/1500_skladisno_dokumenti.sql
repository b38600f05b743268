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

-- Stock levels follow the saved lines: every insert, change and deletion of a line, and every
-- change of a header's entity, unit, kind or date, moves the quantities of the rows it touches
-- (the input quantity of input kinds, the output quantity of output kinds, by the header's
-- year). One upsert per affected key, so parallel saves add up.
CREATE OR REPLACE FUNCTION SkladisnoPomakniStanje(ro uuid, pj uuid, roba uuid, god integer,
                                                  ulaz numeric, izlaz numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF roba IS NULL OR god IS NULL OR (ISNULL(ulaz, 0) = 0 AND ISNULL(izlaz, 0) = 0) THEN
        RETURN;
    END IF;
    INSERT INTO FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                         Izlaz, Stanje, UpdateTime)
    VALUES (ro, pj, roba, god, ISNULL(ulaz, 0), ISNULL(izlaz, 0), ISNULL(ulaz, 0) - ISNULL(izlaz, 0),
            clock_timestamp())
    ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
        SET Ulaz = ISNULL(s.Ulaz, 0) + EXCLUDED.Ulaz,
            Izlaz = ISNULL(s.Izlaz, 0) + EXCLUDED.Izlaz,
            Stanje = ISNULL(s.Stanje, 0) + EXCLUDED.Ulaz - EXCLUDED.Izlaz,
            UpdateTime = clock_timestamp();
END $$;

CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeInsUpdStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z record;
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = OLD.ZaglavljeID;
        IF FOUND THEN
            PERFORM SkladisnoPomakniStanje(z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, OLD.RobaID, z.god,
                -CASE WHEN z.ulazni = 1 THEN ISNULL(OLD.UlaznaKolicina, 0) ELSE 0 END,
                -CASE WHEN z.izlazni = 1 THEN ISNULL(OLD.IzlaznaKolicina, 0) ELSE 0 END);
        END IF;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, year(h.Datum) AS god,
               ISNULL(d.Ulazni, 0) AS ulazni, ISNULL(d.Izlazni, 0) AS izlazni
          INTO z
          FROM FakturiranjeZaglavlja h LEFT JOIN FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID
         WHERE h.ID = NEW.ZaglavljeID;
        IF FOUND THEN
            PERFORM SkladisnoPomakniStanje(z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, NEW.RobaID, z.god,
                CASE WHEN z.ulazni = 1 THEN ISNULL(NEW.UlaznaKolicina, 0) ELSE 0 END,
                CASE WHEN z.izlazni = 1 THEN ISNULL(NEW.IzlaznaKolicina, 0) ELSE 0 END);
        END IF;
        RETURN NEW;
    END IF;
    RETURN OLD;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeStavkeInsUpdStanje ON FakturiranjeStavke;
CREATE TRIGGER trgFakturiranjeStavkeInsUpdStanje
    AFTER INSERT OR DELETE OR UPDATE OF RobaID, ZaglavljeID, UlaznaKolicina, IzlaznaKolicina
    ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeStavkeInsUpdStanje();

-- A header moved to another entity, unit, kind or year moves its lines' quantities with it.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    s record;
    du smallint;
    di smallint;
BEGIN
    IF NEW.RadnaOrganizacijaID IS NOT DISTINCT FROM OLD.RadnaOrganizacijaID
       AND NEW.PoslovnaJedinicaID IS NOT DISTINCT FROM OLD.PoslovnaJedinicaID
       AND NEW.DokumentFakturiranjaID IS NOT DISTINCT FROM OLD.DokumentFakturiranjaID
       AND year(NEW.Datum) IS NOT DISTINCT FROM year(OLD.Datum) THEN
        RETURN NEW;
    END IF;
    FOR s IN SELECT RobaID, sum(ISNULL(UlaznaKolicina, 0)) AS ulaz, sum(ISNULL(IzlaznaKolicina, 0)) AS izlaz
               FROM FakturiranjeStavke WHERE ZaglavljeID = NEW.ID GROUP BY RobaID
    LOOP
        SELECT ISNULL(Ulazni, 0), ISNULL(Izlazni, 0) INTO du, di FROM FakturiranjeDokumenti
         WHERE ID = OLD.DokumentFakturiranjaID;
        PERFORM SkladisnoPomakniStanje(OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, s.RobaID,
            year(OLD.Datum), -CASE WHEN du = 1 THEN s.ulaz ELSE 0 END, -CASE WHEN di = 1 THEN s.izlaz ELSE 0 END);
        SELECT ISNULL(Ulazni, 0), ISNULL(Izlazni, 0) INTO du, di FROM FakturiranjeDokumenti
         WHERE ID = NEW.DokumentFakturiranjaID;
        PERFORM SkladisnoPomakniStanje(NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, s.RobaID,
            year(NEW.Datum), CASE WHEN du = 1 THEN s.ulaz ELSE 0 END, CASE WHEN di = 1 THEN s.izlaz ELSE 0 END);
    END LOOP;
    RETURN NEW;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaStanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaStanje
    AFTER UPDATE OF RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum
    ON FakturiranjeZaglavlja FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaStanje();

-- A header deleted takes its lines first, while the header is still there to say what they moved.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaBrisanjeStanje() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = OLD.ID;
    RETURN OLD;
END $$;

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaBrisanjeStanje ON FakturiranjeZaglavlja;
CREATE TRIGGER trgFakturiranjeZaglavljaBrisanjeStanje
    BEFORE DELETE ON FakturiranjeZaglavlja FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaBrisanjeStanje();
