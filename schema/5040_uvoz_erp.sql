-- The general ledger's import from an outside ERP system: the files taken over (one row per
-- file and book: "IRA", "URA", "DnPrometi"), so that a file is never imported twice, and the
-- import mark of a voucher (business unit, account, suffix) by which the vouchers of one unit,
-- account and month are reused across files.
CREATE TABLE IF NOT EXISTS FinancijskoDatotekeUvoza (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID) ON DELETE CASCADE,
    OznakaDokumenta citext,
    OznakaDatotekeUvoza citext,
    InsertTime timestamp DEFAULT now()
);
CREATE INDEX IF NOT EXISTS FinancijskoDatotekeUvoza_Datoteka
    ON FinancijskoDatotekeUvoza (RadnaOrganizacijaID, OznakaDokumenta, OznakaDatotekeUvoza);

ALTER TABLE FinancijskoZaglavlja ADD COLUMN IF NOT EXISTS OznakaUvoza citext;
CREATE INDEX IF NOT EXISTS FinancijskoZaglavlja_OznakaUvoza
    ON FinancijskoZaglavlja (RadnaOrganizacijaID, OznakaUvoza) WHERE OznakaUvoza IS NOT NULL;

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
VALUES ('FinancijskoDatotekeUvoza', 'Financijsko knjigovodstvo', false)
ON CONFLICT DO NOTHING;
