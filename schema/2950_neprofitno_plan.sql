-- The financial plans (budgets) of a non-profit body that its financial plan report compares
-- with the ledger: one plan per entity, year and number within the year, with the planned
-- amount of each account of the non-profit chart. Read and written with the rights of
-- "Neprofitno knjigovodstvo".

CREATE TABLE IF NOT EXISTS NeprofitnoPlanZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoPlanZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS Godina citext,
    ADD COLUMN IF NOT EXISTS Proracun integer,
    ADD COLUMN IF NOT EXISTS Opis citext;
SELECT ledger_dodaj_reviziju('NeprofitnoPlanZaglavlja');
CREATE INDEX IF NOT EXISTS NeprofitnoPlanZaglavlja_RO ON NeprofitnoPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun);

CREATE TABLE IF NOT EXISTS NeprofitnoPlanStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE NeprofitnoPlanStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES NeprofitnoPlanZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS KontoID uuid REFERENCES NeprofitnoKontniPlan (ID),
    ADD COLUMN IF NOT EXISTS Iznos numeric(19, 4) NOT NULL DEFAULT 0;
SELECT ledger_dodaj_reviziju('NeprofitnoPlanStavke');
CREATE INDEX IF NOT EXISTS NeprofitnoPlanStavke_Zaglavlje ON NeprofitnoPlanStavke (ZaglavljeID, KontoID);

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['NeprofitnoPlanZaglavlja', 'NeprofitnoPlanStavke'] LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS neprofitno_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY neprofitno_citanje ON %s FOR SELECT USING ((SELECT ImaPravoNeprofitno(''pristup'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_dodavanje ON %s FOR INSERT WITH CHECK ((SELECT ImaPravoNeprofitno(''dodavanje'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_izmjena ON %s FOR UPDATE USING ((SELECT ImaPravoNeprofitno(''izmjena'')))'
                       ' WITH CHECK ((SELECT ImaPravoNeprofitno(''izmjena'')))', t);
        EXECUTE format('CREATE POLICY neprofitno_brisanje ON %s FOR DELETE USING ((SELECT ImaPravoNeprofitno(''brisanje'')))', t);
    END LOOP;
END $$;
