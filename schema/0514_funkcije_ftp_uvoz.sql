-- The mark of a business unit's exchange packages and the moment its last package was taken
-- from the FTP server (the till's check for a newer one).
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS OznakaDatotekeIzvoza citext,
    ADD COLUMN IF NOT EXISTS FTPDatumVrijemeZadnjegPreuzimanja timestamp;
