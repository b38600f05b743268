-- An attachment of the office registry is read, changed and deleted only by users whose access
-- level reaches its own level and who see its case; a link between cases only by those who see
-- its case. The row policies of the cases hold inside these (the case is looked up as the caller).
DO $$
DECLARE
    t text;
    uvjet text;
BEGIN
    FOREACH t IN ARRAY ARRAY['UredskoPrilozi', 'UredskoVeze'] LOOP
        uvjet := 'EXISTS (SELECT 1 FROM UredskoPredmetiZaglavlja z WHERE z.ID = ZaglavljeID)';
        IF t = 'UredskoPrilozi' THEN
            uvjet := 'UredskoRazinaDostupna(PristupInformacijamaID) AND ' || uvjet;
        END IF;
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY uredsko_citanje ON %s FOR SELECT USING (%s)', t, uvjet);
        EXECUTE format('CREATE POLICY uredsko_dodavanje ON %s FOR INSERT WITH CHECK (%s)', t, uvjet);
        EXECUTE format('CREATE POLICY uredsko_izmjena ON %s FOR UPDATE USING (%s) WITH CHECK (%s)', t, uvjet,
                       uvjet);
        EXECUTE format('CREATE POLICY uredsko_brisanje ON %s FOR DELETE USING (%s)', t, uvjet);
    END LOOP;
END $$;
