-- Production orders: the production days, the standing-order mark and the delivery vehicle of
-- an order's header, the work place, work period and work time of its items, and the code lists
-- they name. The issue notes generated from the bills find a record's link by the record.

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS TrajnaNarudzbenica kwbit,
    ADD COLUMN IF NOT EXISTS DostavnoVoziloID uuid,
    ADD COLUMN IF NOT EXISTS ProizvodnjaPonedjeljak kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaUtorak kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaSrijeda kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaCetvrtak kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaPetak kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaSubota kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaNedjelja kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaPraznik1 kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaPraznik2 kwbit,
    ADD COLUMN IF NOT EXISTS ProizvodnjaOstalo kwbit;

ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS RadnoMjestoID uuid,
    ADD COLUMN IF NOT EXISTS PeriodRadaID uuid,
    ADD COLUMN IF NOT EXISTS RadnoVrijeme timestamp;

CREATE TABLE IF NOT EXISTS ProizvodnjaRadnaMjesta (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaRadnaMjesta
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE TABLE IF NOT EXISTS ProizvodnjaPeriodiRada (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaPeriodiRada
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KontrolnoVrijemeOd timestamp,
    ADD COLUMN IF NOT EXISTS KontrolnoVrijemeDo timestamp;

CREATE TABLE IF NOT EXISTS ProizvodnjaDostavnaVozila (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaDostavnaVozila
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

CREATE INDEX IF NOT EXISTS ProizvodnjaZapisniciIzdatniceVeze_Zapisnik
    ON ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID);
