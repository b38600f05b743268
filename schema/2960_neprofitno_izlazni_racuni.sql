-- The issued invoices posted into the non-profit ledger: one link row per invoice and its voucher
-- (the invoice is posted once; deleting the voucher frees it). Written by the posting run with
-- the rights of "Neprofitno knjigovodstvo".

CREATE TABLE IF NOT EXISTS FakturiranjeNeprofitno (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeNeprofitno
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS FakturiranjeZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS NeprofitnoZaglavljeID uuid REFERENCES NeprofitnoZaglavlja (ID) ON DELETE CASCADE;
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeNeprofitno_Zaglavlje ON FakturiranjeNeprofitno (FakturiranjeZaglavljeID);
CREATE INDEX IF NOT EXISTS FakturiranjeNeprofitno_Temeljnica ON FakturiranjeNeprofitno (NeprofitnoZaglavljeID);

-- Read by who may see the ledger, written by who may add to it.
ALTER TABLE FakturiranjeNeprofitno ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS neprofitno_veze ON FakturiranjeNeprofitno;
CREATE POLICY neprofitno_veze ON FakturiranjeNeprofitno USING ((SELECT ImaPravoNeprofitno('pristup')))
    WITH CHECK ((SELECT ImaPravoNeprofitno('dodavanje')));
