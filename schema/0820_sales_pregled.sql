-- The overview of sales documents, invoicing from a selection and the document generators.

-- Kind settings the generators read.
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS NeKontrolirajPostavkeDokumenta kwbit,
    ADD COLUMN IF NOT EXISTS NeAzurirajCijenuUProdajnomCjeniku kwbit;

-- The item a generated item was copied from.
ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS IzvornaStavkaID uuid;

-- Kinds of incoming accompanying documents ("Interna prijenosnica" ...), and the date of
-- the one a charge document names.
CREATE TABLE IF NOT EXISTS FakturiranjeUlazniDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUlazniDokumenti
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeUlazniDokumenti_Naziv ON FakturiranjeUlazniDokumenti (Naziv);
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS UlazniDokumentID uuid,
    ADD COLUMN IF NOT EXISTS UlazniDokumentBroj citext,
    ADD COLUMN IF NOT EXISTS UlazniDokumentDatum timestamp;

-- The default invoice kind and the cover text of mailed documents.
ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS DefDokumentRacunaID uuid,
    ADD COLUMN IF NOT EXISTS email_text citext;

-- The reference a final invoice keeps to the cancelled advance invoice it was made from.
ALTER TABLE FakturiranjeZaglavljaReference
    ADD COLUMN IF NOT EXISTS IdentifikatorPrethodnogDokumenta citext,
    ADD COLUMN IF NOT EXISTS DatumPrethodnogDokumenta timestamp,
    ADD COLUMN IF NOT EXISTS OpisPrethodnogDokumenta citext,
    ADD COLUMN IF NOT EXISTS IznosPrethodnogDokumenta numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratPredujma kwbit;

-- The already-generated checks look the links up by their source.
CREATE INDEX IF NOT EXISTS FakturiranjeVeze_NaTemeljuID ON FakturiranjeVeze (NaTemeljuID);
CREATE INDEX IF NOT EXISTS FakturiranjeRacuniOtpremnice_OtpremnicaID ON FakturiranjeRacuniOtpremnice (OtpremnicaID);
