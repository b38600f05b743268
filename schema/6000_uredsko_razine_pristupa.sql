-- A case and an act of the office registry with an access level are read, changed and deleted
-- only by users whose access level reaches it; their module's rights still decide who writes. A
-- case's number is still counted over all cases of its class, dossier and year.
\i uredsko/uredskorazinadostupna.sql
\i uredsko/uredskosljedecibrojpredmeta.sql

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['UredskoPredmetiZaglavlja', 'UredskoPredmetiStavke'] LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_citanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_dodavanje ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_izmjena ON %s', t);
        EXECUTE format('DROP POLICY IF EXISTS uredsko_brisanje ON %s', t);
        EXECUTE format('CREATE POLICY uredsko_citanje ON %s FOR SELECT'
                       ' USING (UredskoRazinaDostupna(PristupInformacijamaID))', t);
        EXECUTE format('CREATE POLICY uredsko_dodavanje ON %s FOR INSERT'
                       ' WITH CHECK (UredskoRazinaDostupna(PristupInformacijamaID))', t);
        EXECUTE format('CREATE POLICY uredsko_izmjena ON %s FOR UPDATE'
                       ' USING (UredskoRazinaDostupna(PristupInformacijamaID))'
                       ' WITH CHECK (UredskoRazinaDostupna(PristupInformacijamaID))', t);
        EXECUTE format('CREATE POLICY uredsko_brisanje ON %s FOR DELETE'
                       ' USING (UredskoRazinaDostupna(PristupInformacijamaID))', t);
    END LOOP;
END $$;
