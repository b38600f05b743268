-- Operations on whole sales documents: storno, copy, storno with a new document, advance
-- invoices, the recalculation after a price correction and the documents made from label
-- XML files. Every table and column is added only when missing.

-- The link of a later document to an earlier one, with the earlier one's data as printed.
ALTER TABLE FakturiranjeZaglavljaReference
    ADD COLUMN IF NOT EXISTS IdentifikatorPrethodnogDokumenta citext,
    ADD COLUMN IF NOT EXISTS DatumPrethodnogDokumenta timestamp,
    ADD COLUMN IF NOT EXISTS OpisPrethodnogDokumenta citext,
    ADD COLUMN IF NOT EXISTS IznosPrethodnogDokumenta numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Storniranje kwbit,
    ADD COLUMN IF NOT EXISTS PovratPredujma kwbit;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavljaReference_Racun ON FakturiranjeZaglavljaReference (RacunID);
CREATE INDEX IF NOT EXISTS FakturiranjeVeze_NaTemelju ON FakturiranjeVeze (NaTemeljuID);
CREATE INDEX IF NOT EXISTS FakturiranjeRacuniOtpremnice_Otpremnica ON FakturiranjeRacuniOtpremnice (OtpremnicaID);

-- What a kind gives its storno documents and its recalculation.
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS eRacunStornoVrstaDokumentaID uuid,
    ADD COLUMN IF NOT EXISTS eRacunStornoPoslovniProcesID uuid,
    ADD COLUMN IF NOT EXISTS NabavnaCijenaDokumentaJePlanskaCijena kwbit,
    ADD COLUMN IF NOT EXISTS RacuniZaPredujam kwbit;

-- The received-invoice book amounts of a header, negated by a storno.
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS UROsnovica0 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UROsnovica10 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UROsnovica22 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UROsnovica23 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez10MSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez22MSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez23MSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez10NMSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez22NMSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URPretporez23NMSO numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URNeoporezivo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS eRacunSentTime timestamp;

-- Item columns the recalculation writes.
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS ProdajnaCijenaBezPDVa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ProdajniIznosBezPDVa numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ProdajnaCijenaSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS ProdajniIznosSPDVom numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RUCIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RUCCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS RUCPosto double precision,
    ADD COLUMN IF NOT EXISTS UlaznaKolicina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijenaIznos numeric(19, 4);

-- Documents already posted to the ledger: never recalculated.
CREATE TABLE IF NOT EXISTS FakturiranjeFinancijsko (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeFinancijsko ADD COLUMN IF NOT EXISTS FakturiranjeZaglavljeID uuid;
CREATE INDEX IF NOT EXISTS FakturiranjeFinancijsko_Zaglavlje ON FakturiranjeFinancijsko (FakturiranjeZaglavljeID);

-- Contract price lists carry the gross price too.
ALTER TABLE FakturiranjeUgovorniCjenikStavke ADD COLUMN IF NOT EXISTS CijenaSPDV double precision;

-- Input document kinds named by the documents made from label files.
CREATE TABLE IF NOT EXISTS FakturiranjeUlazniDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUlazniDokumenti ADD COLUMN IF NOT EXISTS Naziv citext;
