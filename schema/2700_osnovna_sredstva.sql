-- Fixed assets: books and their kinds, asset cards and their movement lines, line documents,
-- depreciation groups, purposes, cost bearers of an entity, and the depreciation work table. The
-- database fills the audit columns. Amounts and rates are decimals; the work table holds the rows
-- of each user's own calculation for one entity, so calculations of several workstations do not
-- empty each other's rows.
--
-- Held by the database as the program holds it: a program user reads these tables while he holds
-- "Pristup" of "Osnovna sredstva", adds rows with "Dodavanje", changes them with "Izmjena" and
-- deletes them with "Brisanje" (cost bearers: also with the rights of production, purchasing and
-- stock, whose ribbons open them too).

CREATE TABLE IF NOT EXISTS OsnovnaVrsteKnjiga (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE);

CREATE TABLE IF NOT EXISTS OsnovnaKnjige (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE,
    VrstaKnjigeID uuid REFERENCES OsnovnaVrsteKnjiga (ID),
    ValutaID uuid REFERENCES Valute (ID));

CREATE TABLE IF NOT EXISTS OsnovnaDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE,
    NabavnaDuguje kwbit DEFAULT 0, NabavnaPotrazuje kwbit DEFAULT 0,
    IspravakDuguje kwbit DEFAULT 0, IspravakPotrazuje kwbit DEFAULT 0);

CREATE TABLE IF NOT EXISTS OsnovnaAmortizacijskeSkupine (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE,
    Stopa numeric(9, 4) CHECK (Stopa >= 0),
    AOPOznaka citext CHECK (length(AOPOznaka) <= 5));

CREATE TABLE IF NOT EXISTS OsnovnaNamjene (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL UNIQUE);

CREATE TABLE IF NOT EXISTS OsnovnaNosiociTroska (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    Naziv citext NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS OsnovnaNosiociTroska_Naziv ON OsnovnaNosiociTroska (RadnaOrganizacijaID, Naziv);

CREATE TABLE IF NOT EXISTS OsnovnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    KnjigaID uuid NOT NULL REFERENCES OsnovnaKnjige (ID),
    Naziv citext NOT NULL CHECK (length(Naziv) <= 128),
    InventurniBroj integer,
    InventurnaOznaka citext,
    ObracunAmortizacije kwbit DEFAULT 1,
    AmortizacijskaSkupinaID uuid REFERENCES OsnovnaAmortizacijskeSkupine (ID),
    VijekTrajanja citext,
    KontoNabaveID uuid REFERENCES KontniPlan (ID),
    KontoIspravkaID uuid REFERENCES KontniPlan (ID),
    Opis citext,
    DatumNabave timestamp,
    DatumRasknjizenja timestamp,
    NamjenaID uuid REFERENCES OsnovnaNamjene (ID));
CREATE INDEX IF NOT EXISTS OsnovnaZaglavlja_Knjiga ON OsnovnaZaglavlja (RadnaOrganizacijaID, KnjigaID, InventurniBroj);

-- A depreciation line posted to the general ledger carries its voucher (FinancijskoZaglavljeID).
CREATE TABLE IF NOT EXISTS OsnovnaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL REFERENCES OsnovnaZaglavlja (ID) ON DELETE CASCADE,
    Datum timestamp NOT NULL,
    DokumentID uuid REFERENCES OsnovnaDokumenti (ID),
    PoslovniPartnerID uuid REFERENCES PoslovniPartneri (ID),
    OpisKnjizenja citext,
    MjestoTroskaID uuid REFERENCES MjestaTroska (ID),
    NosiocTroskaID uuid REFERENCES OsnovnaNosiociTroska (ID),
    OsnovnoSredstvoID uuid REFERENCES OsnovnaZaglavlja (ID),
    KontoID uuid REFERENCES KontniPlan (ID),
    Kolicina numeric(19, 4),
    NabavniDugovniIznos numeric(19, 4),
    NabavniPotrazniIznos numeric(19, 4),
    PostotakAmortizacije numeric(9, 4),
    IspravakDugovniIznos numeric(19, 4),
    IspravakPotrazniIznos numeric(19, 4),
    Opis citext,
    RedniBroj integer,
    VeznaOznaka integer,
    FinancijskoZaglavljeID uuid REFERENCES FinancijskoZaglavlja (ID));
CREATE INDEX IF NOT EXISTS OsnovnaStavke_Zaglavlje ON OsnovnaStavke (ZaglavljeID, VeznaOznaka, Datum, RedniBroj);
CREATE INDEX IF NOT EXISTS OsnovnaStavke_Temeljnica ON OsnovnaStavke (FinancijskoZaglavljeID)
    WHERE FinancijskoZaglavljeID IS NOT NULL;

CREATE TABLE IF NOT EXISTS OsnovnaObracunAmortizacije (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Korisnik citext NOT NULL DEFAULT session_user::citext,
    RadnaOrganizacijaID uuid NOT NULL,
    ZaglavljeID uuid NOT NULL REFERENCES OsnovnaZaglavlja (ID) ON DELETE CASCADE,
    AmortizacijskaSkupinaID uuid,
    InventurniBroj integer,
    Naziv citext,
    InventurnaOznaka citext,
    VeznaOznaka integer,
    OdDatuma timestamp,
    DoDatuma timestamp,
    NabavniIznos numeric(19, 4),
    KnjigovodstvenaVrijednost numeric(19, 4),
    Stopa numeric(9, 4),
    KoeficijentAmortizacije numeric(12, 10),
    IznosAmortizacije numeric(19, 2),
    Godina integer,
    OdMjeseca integer,
    DoMjeseca integer);
CREATE INDEX IF NOT EXISTS OsnovnaObracunAmortizacije_Korisnik
    ON OsnovnaObracunAmortizacije (Korisnik, RadnaOrganizacijaID, AmortizacijskaSkupinaID);

SELECT kadrovska_dodaj_reviziju(t, false)
  FROM unnest(ARRAY['OsnovnaVrsteKnjiga', 'OsnovnaKnjige', 'OsnovnaDokumenti', 'OsnovnaAmortizacijskeSkupine',
                    'OsnovnaNamjene', 'OsnovnaNosiociTroska', 'OsnovnaZaglavlja', 'OsnovnaStavke']) t;

\i osnovna/imapravoosnovnih.sql

\i osnovna/osnovnaobracunamortizacije.sql

DO $$
DECLARE
    t text;
    ostali text;
BEGIN
    FOREACH t IN ARRAY ARRAY['OsnovnaKnjige', 'OsnovnaDokumenti', 'OsnovnaAmortizacijskeSkupine', 'OsnovnaNamjene',
                             'OsnovnaNosiociTroska', 'OsnovnaZaglavlja', 'OsnovnaStavke',
                             'OsnovnaObracunAmortizacije'] LOOP
        ostali := CASE WHEN t = 'OsnovnaNosiociTroska' THEN ', true' ELSE '' END;
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS osnovna_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS osnovna_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS osnovna_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS osnovna_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY osnovna_citanje ON %s FOR SELECT USING ((SELECT ImaPravoOsnovnih(''pristup''%s)))', t, ostali);
        EXECUTE format('CREATE POLICY osnovna_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoOsnovnih(''dodavanje''%s)))', t, ostali);
        EXECUTE format('CREATE POLICY osnovna_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoOsnovnih(''izmjena''%s)))'
                       ' WITH CHECK ((SELECT ImaPravoOsnovnih(''izmjena''%s)))', t, ostali, ostali);
        EXECUTE format('CREATE POLICY osnovna_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoOsnovnih(''brisanje''%s)))', t, ostali);
    END LOOP;
END $$;
-- The work table is each user's own: he sees and changes only the rows of his calculation.
DROP POLICY IF EXISTS osnovna_citanje ON OsnovnaObracunAmortizacije;
CREATE POLICY osnovna_citanje ON OsnovnaObracunAmortizacije FOR SELECT
    USING (Korisnik = session_user::citext AND (SELECT ImaPravoOsnovnih('pristup')));
DROP POLICY IF EXISTS osnovna_izmjena ON OsnovnaObracunAmortizacije;
CREATE POLICY osnovna_izmjena ON OsnovnaObracunAmortizacije FOR UPDATE
    USING (Korisnik = session_user::citext AND (SELECT ImaPravoOsnovnih('pristup')))
    WITH CHECK (Korisnik = session_user::citext);
DROP POLICY IF EXISTS osnovna_dodavanje ON OsnovnaObracunAmortizacije;
CREATE POLICY osnovna_dodavanje ON OsnovnaObracunAmortizacije FOR INSERT
    WITH CHECK (Korisnik = session_user::citext AND (SELECT ImaPravoOsnovnih('pristup')));
DROP POLICY IF EXISTS osnovna_brisanje ON OsnovnaObracunAmortizacije;
CREATE POLICY osnovna_brisanje ON OsnovnaObracunAmortizacije FOR DELETE
    USING (Korisnik = session_user::citext);
