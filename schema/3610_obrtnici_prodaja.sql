-- The issued and cash-sale invoices posted into the craftsmen's books: one link row per sales
-- document and its voucher. A document is posted once, whoever posts it; deleting the voucher in
-- the posting screen frees the document again. Written by the posting runs with the rights of
-- "Knjigovodstvo obrtnika".

CREATE TABLE IF NOT EXISTS FakturiranjeObrtnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeObrtnici
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS FakturiranjeZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS ObrtniciZaglavljeID uuid REFERENCES ObrtniciZaglavlja (ID) ON DELETE CASCADE;
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeObrtnici_Zaglavlje ON FakturiranjeObrtnici (FakturiranjeZaglavljeID);
CREATE INDEX IF NOT EXISTS FakturiranjeObrtnici_Temeljnica ON FakturiranjeObrtnici (ObrtniciZaglavljeID);

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('FakturiranjeObrtnici', 'Knjigovodstvo obrtnika', false)
ON CONFLICT DO NOTHING;

-- The open-items card's "Približno" takes the counter items within 100 of the item's open amount.
ALTER TABLE ObrtniciPostavke ADD COLUMN IF NOT EXISTS ZatvaranjeOdstupanje numeric(19, 4) DEFAULT 100;
