-- What the second set of general-ledger reports reads: the financial plans (budgets) of an
-- entity compared with the ledger, and the calendar the customer statistics take their
-- periods from.

-- Budget headers: one plan per entity, year and number within the year.
CREATE TABLE IF NOT EXISTS FinancijskoPlanZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoPlanZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Godina citext,
    ADD COLUMN IF NOT EXISTS Proracun integer,
    ADD COLUMN IF NOT EXISTS Opis citext;
SELECT ledger_dodaj_reviziju('FinancijskoPlanZaglavlja');
CREATE INDEX IF NOT EXISTS FinancijskoPlanZaglavlja_RO ON FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun);

-- Budget lines: the planned amount of an account.
CREATE TABLE IF NOT EXISTS FinancijskoPlanStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FinancijskoPlanStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES FinancijskoPlanZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES KontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('FinancijskoPlanStavke');
CREATE INDEX IF NOT EXISTS FinancijskoPlanStavke_Zaglavlje ON FinancijskoPlanStavke (ZaglavljeID, KontoID);

-- One row per calendar day, with its year, month and quarter.
CREATE TABLE IF NOT EXISTS Kalendar (Datum date PRIMARY KEY);
ALTER TABLE Kalendar
    ADD COLUMN IF NOT EXISTS Godina integer,
    ADD COLUMN IF NOT EXISTS Mjesec integer,
    ADD COLUMN IF NOT EXISTS Kvartal integer;
INSERT INTO Kalendar (Datum, Godina, Mjesec, Kvartal)
SELECT d::date, extract(year FROM d)::int, extract(month FROM d)::int, (extract(month FROM d)::int + 2) / 3
  FROM generate_series(DATE '2000-01-01', DATE '2100-12-31', INTERVAL '1 day') AS d
ON CONFLICT (Datum) DO NOTHING;
CREATE INDEX IF NOT EXISTS Kalendar_Godina ON Kalendar (Godina, Mjesec, Kvartal);

