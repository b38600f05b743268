-- Work orders issued at the till: the product's quantity and price kept on the till document
-- (the product itself is RNProizvodID).
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS RNKolicina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RNCijena numeric(19, 6);
