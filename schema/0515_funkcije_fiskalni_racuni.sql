-- Columns the fiscal receipt, tip and change requests read of till receipts and sales
-- documents, where their owning modules have not created them yet.
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS NagradaCek numeric(19, 4);
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS KarticaID uuid,
    ADD COLUMN IF NOT EXISTS BrojPratecegDokumenta integer,
    ADD COLUMN IF NOT EXISTS FisOznakaParagonRacuna citext,
    ADD COLUMN IF NOT EXISTS NagradaCek numeric(19, 4),
    ADD COLUMN IF NOT EXISTS FisNagradaDatumVrijemeIzdavanja timestamp;
ALTER TABLE FakturiranjeKartice
    ADD COLUMN IF NOT EXISTS FiskalizirajPodOstalo kwbit;
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS OIB citext;
