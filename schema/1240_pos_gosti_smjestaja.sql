-- The guests of an accommodation unit are its partner's contacts with their stay: the payment
-- dialog of the till offers them for a sale on document only while the stay covers the
-- receipt's date and is not billed yet (the stay's bill item links the contact).
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS BoravakOdDatuma date,
    ADD COLUMN IF NOT EXISTS BoravakDoDatuma date,
    ADD COLUMN IF NOT EXISTS RacunSmjestajStavkaID uuid;
