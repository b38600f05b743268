-- The craftsmen's financial plans ("Financijski plan", the budget's number per year), as the
-- non-profit ledger keeps its own (2950): a header per entity, year and budget, an amount per
-- account of the craftsmen's chart; held by the module's rights.
CREATE TABLE IF NOT EXISTS ObrtniciPlanZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObrtniciPlanZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Godina citext,
    ADD COLUMN IF NOT EXISTS Proracun integer,
    ADD COLUMN IF NOT EXISTS Opis citext;
SELECT ledger_dodaj_reviziju('ObrtniciPlanZaglavlja');
CREATE INDEX IF NOT EXISTS ObrtniciPlanZaglavlja_RO ON ObrtniciPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun);

CREATE TABLE IF NOT EXISTS ObrtniciPlanStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ObrtniciPlanStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES ObrtniciPlanZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES ObrtniciKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('ObrtniciPlanStavke');
CREATE INDEX IF NOT EXISTS ObrtniciPlanStavke_Zaglavlje ON ObrtniciPlanStavke (ZaglavljeID, KontoID);

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('ObrtniciPlanZaglavlja', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciPlanStavke', 'Knjigovodstvo obrtnika', false)
ON CONFLICT DO NOTHING;
