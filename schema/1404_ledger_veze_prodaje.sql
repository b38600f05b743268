-- Which voucher a sales document was posted to: the voucher's side of the link table.
ALTER TABLE FakturiranjeFinancijsko ADD COLUMN IF NOT EXISTS FinancijskoZaglavljeID uuid;
CREATE INDEX IF NOT EXISTS FakturiranjeFinancijsko_Temeljnica ON FakturiranjeFinancijsko (FinancijskoZaglavljeID);
