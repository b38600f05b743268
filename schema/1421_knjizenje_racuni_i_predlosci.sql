-- Which voucher a posted sales document went into: the journal's "Otvori račun" reads it
-- (the automatic posting writes it).
CREATE TABLE IF NOT EXISTS FakturiranjeFinancijsko (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeFinancijsko ADD COLUMN IF NOT EXISTS FakturiranjeZaglavljeID uuid;
ALTER TABLE FakturiranjeFinancijsko ADD COLUMN IF NOT EXISTS FinancijskoZaglavljeID uuid;
CREATE INDEX IF NOT EXISTS FakturiranjeFinancijsko_Financijsko ON FakturiranjeFinancijsko (FinancijskoZaglavljeID);

-- The two sides a voucher template scales by.
INSERT INTO Strane (Naziv) SELECT v.Naziv FROM (VALUES ('Dugovna'), ('Potražna')) AS v(Naziv)
WHERE NOT EXISTS (SELECT 1 FROM Strane s WHERE s.Naziv = v.Naziv);
