-- The POS settings of a user: the clerk preset for his POS work.
ALTER TABLE POSBlagajnaPostavke
    ADD COLUMN IF NOT EXISTS DefFakturiraID uuid REFERENCES FakturiranjeDjelatnici (ID);
