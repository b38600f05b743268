-- The day statuses of the tills and of the cash desk: the day's booking document of a till
-- and the float at the start of the day.
ALTER TABLE POSBlagajnaStatusiBlagajne
    ADD COLUMN IF NOT EXISTS DokumentFakturiranjaID uuid REFERENCES FakturiranjeDokumenti (ID),
    ADD COLUMN IF NOT EXISTS IznosPologa numeric(19, 4);
ALTER TABLE FakturiranjeStatusiBlagajne
    ADD COLUMN IF NOT EXISTS IznosPologa numeric(19, 4);
