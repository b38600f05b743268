-- The credit users of business partners, as the credit sales analysis lists them: a cost centre
-- that belongs to a customer, with its place, address and OIB.
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS Adresa citext,
    ADD COLUMN IF NOT EXISTS OIB citext,
    ADD COLUMN IF NOT EXISTS KupacID uuid,
    ADD COLUMN IF NOT EXISTS Neaktivan kwbit;

-- The credit analysis reads the documents that name a credit user.
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_MjestoTroska
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, MjestoTroskaID) WHERE MjestoTroskaID IS NOT NULL;
