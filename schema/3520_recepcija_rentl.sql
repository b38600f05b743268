-- The link of a business unit to the channel manager Rentl: the accommodation service given to the
-- reservations imported for the unit (the unit's Rentl property is its WebOznaka, a room's unit its
-- PartnerWebOznaka, an imported row's reservation and person KontaktWebOznaka and
-- KontaktWebOznakaGosta). One imported person of a reservation has one row.

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS RentlioVrstaUslugeID uuid REFERENCES FakturiranjeRoba (ID) ON DELETE SET NULL;

CREATE INDEX IF NOT EXISTS PoslovniPartneriKontakti_KontaktWebOznaka
    ON PoslovniPartneriKontakti (KontaktWebOznaka, KontaktWebOznakaGosta)
    WHERE KontaktWebOznaka IS NOT NULL;
