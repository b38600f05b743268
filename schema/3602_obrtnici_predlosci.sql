-- The craftsmen's posting templates: a header names the document kind, the first item's
-- account, partner (or none) and side ("Dugovna", "Potražna" of Strane); its lines multiply the
-- first item's amount by their factors. Shared by every entity, as the other ledgers' templates.
CREATE TABLE IF NOT EXISTS ObrtniciPredlozakZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObrtniciPredlozakZaglavlja
    ADD COLUMN IF NOT EXISTS DokumentKnjizenjaID uuid REFERENCES ObrtniciDokumentiKnjizenja (ID),
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES ObrtniciKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StranaID uuid REFERENCES Strane (ID);
SELECT ledger_dodaj_reviziju('ObrtniciPredlozakZaglavlja');
CREATE TABLE IF NOT EXISTS ObrtniciPredlozakStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObrtniciPredlozakStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES ObrtniciPredlozakZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES ObrtniciKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Dugovni numeric(19, 6) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS Potrazni numeric(19, 6) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('ObrtniciPredlozakStavke');
CREATE INDEX IF NOT EXISTS ObrtniciPredlozakStavke_Zaglavlje ON ObrtniciPredlozakStavke (ZaglavljeID, RedniBroj);

CREATE TABLE IF NOT EXISTS ModuliTablice (
    Tablica citext NOT NULL,
    Modul citext NOT NULL DEFAULT '',
    VazniPodaci boolean NOT NULL DEFAULT false,
    PRIMARY KEY (Tablica, Modul)
);
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('ObrtniciPredlozakZaglavlja', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciPredlozakStavke', 'Knjigovodstvo obrtnika', false)
ON CONFLICT DO NOTHING;
