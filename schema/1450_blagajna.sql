-- The main cash desk: its registries (cash desks, cash documents, kinds of document, services),
-- the cash vouchers with their items, the per-user settings with the posting rules into the
-- general and the non-profit ledger, and the link rows of vouchers posted into a ledger.
-- Every object is added only when missing.

CREATE TABLE IF NOT EXISTS BlagajnaVrste (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaVrste
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS BlagajnaDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaDokumenti
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Dugovno kwbit,
    ADD COLUMN IF NOT EXISTS Potrazno kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS BlagajnaVrsteDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaVrsteDokumenata
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

CREATE TABLE IF NOT EXISTS BlagajnaUsluge (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaUsluge
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS Cijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS KontoID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- Cash vouchers. Godina is the year of Datum; a voucher's number is unique per entity, cash
-- desk, cash document and year (the numbering routine hands it out under the counter's lock).
CREATE TABLE IF NOT EXISTS BlagajnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS BlagajnaID uuid REFERENCES BlagajnaVrste (ID),
    ADD COLUMN IF NOT EXISTS DokumentID uuid REFERENCES BlagajnaDokumenti (ID),
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS Broj integer,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS VrstaDokumentaID uuid REFERENCES BlagajnaVrsteDokumenata (ID),
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS Opis3 citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE BlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Godina integer GENERATED ALWAYS AS (EXTRACT(YEAR FROM Datum)::integer) STORED;
CREATE INDEX IF NOT EXISTS BlagajnaZaglavlja_RO_Datum ON BlagajnaZaglavlja (RadnaOrganizacijaID, Datum);
CREATE INDEX IF NOT EXISTS BlagajnaZaglavlja_RedniBroj ON BlagajnaZaglavlja (RedniBroj);
CREATE UNIQUE INDEX IF NOT EXISTS BlagajnaZaglavlja_Broj
    ON BlagajnaZaglavlja (RadnaOrganizacijaID, BlagajnaID, DokumentID, Godina, Broj)
    WHERE Broj IS NOT NULL;

CREATE TABLE IF NOT EXISTS BlagajnaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES BlagajnaZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS UslugaID uuid REFERENCES BlagajnaUsluge (ID),
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Cijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,6),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
CREATE INDEX IF NOT EXISTS BlagajnaStavke_ZaglavljeID ON BlagajnaStavke (ZaglavljeID, RedniBroj);

-- A cash voucher posted into a ledger: one row per voucher and ledger (a voucher is posted into
-- each ledger at most once).
CREATE TABLE IF NOT EXISTS BlagajnaFinancijsko (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaFinancijsko
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS BlagajnaZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS FinancijskoZaglavljeID uuid;
CREATE UNIQUE INDEX IF NOT EXISTS BlagajnaFinancijsko_Zaglavlje ON BlagajnaFinancijsko (BlagajnaZaglavljeID);

CREATE TABLE IF NOT EXISTS BlagajnaNeprofitno (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE BlagajnaNeprofitno
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS BlagajnaZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoZaglavljeID uuid;
CREATE UNIQUE INDEX IF NOT EXISTS BlagajnaNeprofitno_Zaglavlje ON BlagajnaNeprofitno (BlagajnaZaglavljeID);

-- The user's cash-desk settings: posting year, default cash desk and the posting rules.
ALTER TABLE BlagajnaPostavke
    ADD COLUMN IF NOT EXISTS DefBlagajnaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoUkupnoID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaUkupnoDugovna kwbit,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaUkupnoPotrazna kwbit,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV23ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaOpis citext,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKnjigaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaNeDodavatiPDVKodPrihoda kwbit,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaUkupnoKontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaUkupnoDugovna kwbit,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaUkupnoPotrazna kwbit,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV10KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV22KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV23KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaOpis citext,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaNeDodavatiPDVKodPrihoda kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
