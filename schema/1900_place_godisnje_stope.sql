-- The annual income-tax scales: one row per year, up to five rates with the upper limit of
-- each bracket, shared by every business entity and both income kinds. Read by payroll and
-- other income, written only with their rights.
CREATE TABLE IF NOT EXISTS PlacaPoreziGodisnjeStope (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE PlacaPoreziGodisnjeStope
    ADD COLUMN IF NOT EXISTS ZaGodinu integer,
    ADD COLUMN IF NOT EXISTS PrvaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PrvaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS DrugaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS DrugaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS TrecaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS TrecaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaStopa numeric(19, 6),
    ADD COLUMN IF NOT EXISTS CetvrtaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PetaPoreznaStopa numeric(19, 6), ADD COLUMN IF NOT EXISTS PetaPoreznaGranica numeric(19, 4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp, ADD COLUMN IF NOT EXISTS InsertUser varchar(50),
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp, ADD COLUMN IF NOT EXISTS UpdateUser varchar(50);
CREATE INDEX IF NOT EXISTS PlacaPoreziGodisnjeStope_Godina ON PlacaPoreziGodisnjeStope (ZaGodinu);

ALTER TABLE PlacaPoreziGodisnjeStope ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS place_citanje ON PlacaPoreziGodisnjeStope;
DROP POLICY IF EXISTS place_dodavanje ON PlacaPoreziGodisnjeStope;
DROP POLICY IF EXISTS place_izmjena ON PlacaPoreziGodisnjeStope;
DROP POLICY IF EXISTS place_brisanje ON PlacaPoreziGodisnjeStope;
CREATE POLICY place_citanje ON PlacaPoreziGodisnjeStope FOR SELECT USING ((SELECT ImaPravoPlace('pristup')));
CREATE POLICY place_dodavanje ON PlacaPoreziGodisnjeStope FOR INSERT
    WITH CHECK ((SELECT ImaPravoPlace('dodavanje', ARRAY['Plaće'])));
CREATE POLICY place_izmjena ON PlacaPoreziGodisnjeStope FOR UPDATE USING ((SELECT ImaPravoPlace('izmjena', ARRAY['Plaće'])))
    WITH CHECK ((SELECT ImaPravoPlace('izmjena', ARRAY['Plaće'])));
CREATE POLICY place_brisanje ON PlacaPoreziGodisnjeStope FOR DELETE
    USING ((SELECT ImaPravoPlace('brisanje', ARRAY['Plaće'])));

-- The table is payroll's (and important master data) in the module rights; on a database whose
-- module-rights tables come later in the scripts, they take it in from there.
DO $$
BEGIN
    IF to_regclass('ModuliTablice') IS NOT NULL THEN
        INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
        VALUES ('PlacaPoreziGodisnjeStope', 'Plaće', true) ON CONFLICT DO NOTHING;
    END IF;
END $$;
