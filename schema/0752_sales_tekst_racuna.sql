-- Columns that the text receipt of a sales document reads: the document kind's switches for
-- the receipt printer, the price classifier of goods and the clerk's document data.

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS IspisCijeneBezPDVa kwbit,
    ADD COLUMN IF NOT EXISTS NeIspisujFiskalniQrKodNaPosPrinteru kwbit,
    ADD COLUMN IF NOT EXISTS IspisQrCodeKalkulatorPovrataNovca kwbit,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosKalkulatorRnData citext,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosKalkulatorRnTekst citext;

ALTER TABLE FakturiranjeKlasifikatori
    ADD COLUMN IF NOT EXISTS KlasifikatorCijena numeric(19,4);

ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS DjelatnikOznakaDokumenta citext,
    ADD COLUMN IF NOT EXISTS DjelatnikBrojDokumenta citext;
