-- The hour of the day from which a till shift applies: the shift choice proposes the last
-- shift whose hour has come.

ALTER TABLE POSBlagajnaSmjene
    ADD COLUMN IF NOT EXISTS OdSati integer;
