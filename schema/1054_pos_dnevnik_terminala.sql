-- The card-terminal journal keeps the table position of the receipt each transaction paid.
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS
    ADD COLUMN IF NOT EXISTS Status citext,
    ADD COLUMN IF NOT EXISTS Pozicija integer;

-- Approved transactions whose receipt was never written are looked up by terminal.
CREATE INDEX IF NOT EXISTS POSBlagajnaZaglavljaPaymentPOS_BezRacuna
    ON POSBlagajnaZaglavljaPaymentPOS (NazivTerminala)
    WHERE POSBlagajnaZaglavljaID = '00000000-0000-0000-0000-000000000000' AND StatusTransakcije = 1;
