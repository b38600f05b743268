-- The receipt register: the columns its lists show, and the order of its header list (year,
-- number) within an entity's document kind, so that the first page reads at once.
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS Opis3 citext,
    ADD COLUMN IF NOT EXISTS Opis4 citext,
    ADD COLUMN IF NOT EXISTS Opis5 citext,
    ADD COLUMN IF NOT EXISTS Opis6 citext,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS GeneriranFakturiranjeZaglavljaID uuid;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS JedinicaMjere citext,
    ADD COLUMN IF NOT EXISTS IzlazniRabatPosto numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Napomena citext;
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS BarCode citext,
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS KlasifikatorID uuid;
CREATE TABLE IF NOT EXISTS FakturiranjeKlasifikatori (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeKlasifikatori
    ADD COLUMN IF NOT EXISTS Oznaka citext;
ALTER TABLE MjestaTroska
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE INDEX IF NOT EXISTS POSBlagajnaZaglavlja_Evidencija
    ON POSBlagajnaZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, (date_part('year', Datum)), Broj, ID);
