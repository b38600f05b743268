-- The sales settings of a user: the defaults and the posting rules of issued invoices into the
-- general ledger, the non-profit ledger and the craftsmen's books.

-- The two sides of a posting, "Dugovna" and "Potražna" (rows from the initial data).
CREATE TABLE IF NOT EXISTS Strane (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext
);

ALTER TABLE FakturiranjePostavke
    ADD COLUMN IF NOT EXISTS UnosMjestaTroska kwbit,
    ADD COLUMN IF NOT EXISTS DefValutaID uuid,
    ADD COLUMN IF NOT EXISTS DefaultDokumentRacunaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoUkupnoID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoUkupnoStranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPrihodID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPrihodStranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV10StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV22StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV23ID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKontoPDV23StranaID uuid,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaOpis citext,
    ADD COLUMN IF NOT EXISTS PravilaKnjizenjaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaUkupnoKontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaUkupnoStranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPrihodKontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPrihodStranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV13KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV13StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV25KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV25StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV5KontoID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaPDV5StranaID uuid,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaOpis citext,
    ADD COLUMN IF NOT EXISTS NeprofitnoPravilaKnjizenjaKnjigaIRAID uuid,
    ADD COLUMN IF NOT EXISTS ObrtniciPravilaKnjizenjaDokumentID uuid,
    ADD COLUMN IF NOT EXISTS ObrtniciPravilaKnjizenjaKontoUkupnoID uuid,
    ADD COLUMN IF NOT EXISTS ObrtniciPravilaKnjizenjaKontoUkupnoStranaID uuid,
    ADD COLUMN IF NOT EXISTS ObrtniciPravilaKnjizenjaOpis citext,
    ADD COLUMN IF NOT EXISTS ObrtniciPravilaKnjizenjaKnjigaIRAID uuid;

-- The kind the invoice button opens was kept by its name; it is now kept by its key.
UPDATE FakturiranjePostavke p
SET DefaultDokumentRacunaID = (SELECT d.ID FROM FakturiranjeDokumenti d WHERE d.Naziv = p.DefaultDokumentRacuna
                               ORDER BY d.Naziv LIMIT 1)
WHERE p.DefaultDokumentRacunaID IS NULL AND p.DefaultDokumentRacuna IS NOT NULL;

-- The final consumers' receipts are cash invoices: the cash-invoice window lists the kinds of
-- that class, and the initial data of earlier versions put the kind among the invoices.
UPDATE FakturiranjeDokumenti
SET KlasaID = (SELECT k.ID FROM FakturiranjeKlaseDokumenata k WHERE k.Naziv = 'Gotovinski računi' LIMIT 1)
WHERE Naziv = 'Računi krajnja potrošnja'
  AND KlasaID IN (SELECT k.ID FROM FakturiranjeKlaseDokumenata k WHERE k.Naziv = 'Računi')
  AND EXISTS (SELECT 1 FROM FakturiranjeKlaseDokumenata k WHERE k.Naziv = 'Gotovinski računi');
