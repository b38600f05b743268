-- Till receipts as the KEKS Pay payment check reads and writes them. The till module owns the
-- table; every column is added only when missing.

ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Pozicija citext,
    ADD COLUMN IF NOT EXISTS KarticaID uuid REFERENCES FakturiranjeKartice (ID),
    ADD COLUMN IF NOT EXISTS Uplata numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosUkupnoPotrazuje numeric(19,4),
    ADD COLUMN IF NOT EXISTS FisPrethodniNacinPlacanja citext,
    ADD COLUMN IF NOT EXISTS NagradaOstalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS GeneriranFakturiranjeZaglavljaID uuid REFERENCES FakturiranjeZaglavlja (ID),
    ADD COLUMN IF NOT EXISTS StatusPlaceno kwbit,
    ADD COLUMN IF NOT EXISTS IskljuciProvjeru kwbit;
ALTER TABLE POSBlagajnaStavke ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4);
