-- The stock tools' columns: the headers a header was made from as a template order or as a
-- delivery note's order (the block deletion empties them when it deletes the header they name).
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS NarudzbenicaPredlozakID uuid,
    ADD COLUMN IF NOT EXISTS DostavnicaOtpremnicaNarudzbenicaID uuid;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_NarudzbenicaPredlozak
    ON FakturiranjeZaglavlja (NarudzbenicaPredlozakID) WHERE NarudzbenicaPredlozakID IS NOT NULL;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_DostavnicaNarudzbenica
    ON FakturiranjeZaglavlja (DostavnicaOtpremnicaNarudzbenicaID) WHERE DostavnicaOtpremnicaNarudzbenicaID IS NOT NULL;
