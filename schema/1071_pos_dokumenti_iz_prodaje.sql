-- What the documents from POS sales write: the day's sales document with its payments and its
-- items with their purchase and margin amounts. Each column is added only when missing.

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19,4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19,4),
    ADD COLUMN IF NOT EXISTS Uplata numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosUkupnoPotrazuje numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniDokumentID uuid;
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS ProdajniIznosBezPDVa numeric(19,4),
    ADD COLUMN IF NOT EXISTS ProdajnaCijenaBezPDVa numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaBezPDVa numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniIznosBezPDVa numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniRabatPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniRabatCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniRabatIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlazniIznosSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS UlaznaNabavnaCijenaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS RUCCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS RUCIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS NamjenaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext;
CREATE TABLE IF NOT EXISTS FakturiranjeUlazniDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeUlazniDokumenti
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
