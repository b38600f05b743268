-- Cash invoices: the payment split and fiscal columns of a sales header, the register-day float,
-- the document-kind and user settings the cash invoice form reads. Every column is added only
-- when missing.

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Uplata numeric(19, 4),
    ADD COLUMN IF NOT EXISTS KarticaID uuid REFERENCES FakturiranjeKartice (ID),
    ADD COLUMN IF NOT EXISTS FisIznosUkupno numeric(19, 4),
    ADD COLUMN IF NOT EXISTS FisOznakaParagonRacuna citext,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisOznakaNaknadneDostave kwbit,
    ADD COLUMN IF NOT EXISTS FisZastitniKodJeBezPotpisa kwbit,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS DatumDopreme timestamp,
    ADD COLUMN IF NOT EXISTS Opis citext;

ALTER TABLE FakturiranjeStatusiBlagajne
    ADD COLUMN IF NOT EXISTS IznosPologa numeric(19, 4);

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS FiskalnaOznakaBlagajne citext,
    ADD COLUMN IF NOT EXISTS IspisiHtmlNaPosPrinter kwbit,
    ADD COLUMN IF NOT EXISTS OmogucenaProdajaNaTransakcijski kwbit,
    ADD COLUMN IF NOT EXISTS InicTransakcijskiNacinPlacanja kwbit,
    ADD COLUMN IF NOT EXISTS UnoseSeKomadi kwbit;

ALTER TABLE FakturiranjePostavke
    ADD COLUMN IF NOT EXISTS BrojPrimjerakaRacuna integer,
    ADD COLUMN IF NOT EXISTS BrojPrimjerakaGotovinskihRacuna integer;

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS NeKontrolirajSistemskoVrijeme kwbit,
    ADD COLUMN IF NOT EXISTS RobnoNeNoviRacunAkoImaOtvorenih kwbit;

-- Staff who may issue receipts have an identifier, an OIB and a mark.
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS OIB citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext;

ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS PromjenaPopustaKodProdaje kwbit;

-- The register days of a cash document kind are looked up by unit, kind and day.
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_Otvoreni
    ON FakturiranjeZaglavlja (PoslovnaJedinicaID, DokumentFakturiranjaID, Datum);
