-- The financial plans, the contracts and the credits of the general ledger.
--
-- A plan (budget) has a name and a validity period beside its number and year, and its items
-- plan an amount on the debit or the credit side of an account, optionally for a cost centre.
-- A contract is a cost centre with a customer, an account and an instalment plan (its
-- instalments in MjestaTroskaStavke); a credit is a row of FinancijskoKreditiZaglavlja with
-- its instalments in FinancijskoKreditiStavke.

ALTER TABLE FinancijskoPlanZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp;
ALTER TABLE FinancijskoPlanStavke
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid REFERENCES MjestaTroska (ID),
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4) NOT NULL DEFAULT 0;

-- The contract columns of a cost centre.
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KlasaUgovora citext,
    ADD COLUMN IF NOT EXISTS UrBrojUgovora citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrojRata integer,
    ADD COLUMN IF NOT EXISTS IznosRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosZadnjeRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PeriodOtplateID uuid REFERENCES FinancijskoPeriodiOtplate (ID),
    ADD COLUMN IF NOT EXISTS DatumPocetkaOtplate timestamp,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid REFERENCES StatusiKnjizenja (ID);
CREATE INDEX IF NOT EXISTS MjestaTroska_Kupac ON MjestaTroska (RadnaOrganizacijaID, KupacID) WHERE KupacID IS NOT NULL;

SELECT ledger_dodaj_reviziju('FinancijskoPeriodiOtplate');

CREATE TABLE IF NOT EXISTS FinancijskoKreditiZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoKreditiZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS KupacID uuid REFERENCES PoslovniPartneri (ID),
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid REFERENCES MjestaTroska (ID),
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS UkupanIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS BrojRata integer,
    ADD COLUMN IF NOT EXISTS IznosRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS IznosZadnjeRate numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PeriodOtplateID uuid REFERENCES FinancijskoPeriodiOtplate (ID),
    ADD COLUMN IF NOT EXISTS DatumPocetkaOtplate timestamp,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid REFERENCES StatusiKnjizenja (ID);
SELECT ledger_dodaj_reviziju('FinancijskoKreditiZaglavlja');
CREATE INDEX IF NOT EXISTS FinancijskoKreditiZaglavlja_RO ON FinancijskoKreditiZaglavlja (RadnaOrganizacijaID, Datum, Naziv);

-- The instalments of contracts and of credits, one definition for both.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['MjestaTroska', 'FinancijskoKreditiZaglavlja'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())',
                       CASE t WHEN 'MjestaTroska' THEN 'MjestaTroskaStavke' ELSE 'FinancijskoKreditiStavke' END);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES %s (ID) ON DELETE CASCADE,'
                       ' ADD COLUMN IF NOT EXISTS Rata integer,'
                       ' ADD COLUMN IF NOT EXISTS Datum timestamp,'
                       ' ADD COLUMN IF NOT EXISTS DatumValute timestamp,'
                       ' ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4),'
                       ' ADD COLUMN IF NOT EXISTS Opis citext,'
                       ' ADD COLUMN IF NOT EXISTS FinancijskoStavkaID uuid REFERENCES FinancijskoStavke (ID) ON DELETE SET NULL',
                       CASE t WHEN 'MjestaTroska' THEN 'MjestaTroskaStavke' ELSE 'FinancijskoKreditiStavke' END, t);
        PERFORM ledger_dodaj_reviziju(CASE t WHEN 'MjestaTroska' THEN 'MjestaTroskaStavke' ELSE 'FinancijskoKreditiStavke' END);
    END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS MjestaTroskaStavke_Zaglavlje ON MjestaTroskaStavke (ZaglavljeID, Rata);
CREATE INDEX IF NOT EXISTS FinancijskoKreditiStavke_Zaglavlje ON FinancijskoKreditiStavke (ZaglavljeID, Rata);

-- The usual repayment periods.
INSERT INTO FinancijskoPeriodiOtplate (Naziv, BrojMjeseciPerioda)
SELECT v.Naziv, v.Broj
  FROM (VALUES ('Mjesečno', 1), ('Dvomjesečno', 2), ('Kvartalno', 3), ('Polugodišnje', 6), ('Godišnje', 12)) AS v(Naziv, Broj)
 WHERE NOT EXISTS (SELECT 1 FROM FinancijskoPeriodiOtplate);


-- The non-profit ledger's plans have the same header, and their items also a fund.
ALTER TABLE NeprofitnoPlanZaglavlja
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS DoDatuma timestamp;
ALTER TABLE NeprofitnoPlanStavke
    ADD COLUMN IF NOT EXISTS FondID uuid REFERENCES NeprofitnoFondovi (ID),
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid REFERENCES MjestaTroska (ID),
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 4) NOT NULL DEFAULT 0;
