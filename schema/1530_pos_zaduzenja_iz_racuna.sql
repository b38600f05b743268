-- The charge documents made from issued till receipts ("Generiraj novi dokument" of the receipt
-- register): which receipt each was made from, as FakturiranjeVeze keeps it for sales documents
-- (whose source column refers to sales headers only).
CREATE TABLE IF NOT EXISTS POSBlagajnaZaduzenjaVeze (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    NaTemeljuID uuid NOT NULL REFERENCES POSBlagajnaZaglavlja (ID) ON DELETE CASCADE,
    RacunID uuid NOT NULL REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS POSBlagajnaZaduzenjaVeze_NaTemeljuID ON POSBlagajnaZaduzenjaVeze (NaTemeljuID);
CREATE INDEX IF NOT EXISTS POSBlagajnaZaduzenjaVeze_RacunID ON POSBlagajnaZaduzenjaVeze (RacunID);
