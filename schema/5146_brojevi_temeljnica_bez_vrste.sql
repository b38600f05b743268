-- A voucher number is unique per entity, document kind and year also where the kind (or the
-- entity, or the year) is empty: the unique index of 4852 let such vouchers repeat a number, an
-- empty value counting as distinct from every other. Numbers that already repeat stop the upgrade
-- with a list of them, as 4852 does.
DO $$
DECLARE
    p text;
    ponovljeni text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        EXECUTE format('SELECT string_agg(format(''%%s %%s/%%s'', coalesce(d.KratkiNaziv, d.Naziv, ''-''), z.Broj, z.Godina), '', '')'
                       ' FROM (SELECT RadnaOrganizacijaID, DokumentKnjizenjaID, Godina, Broj FROM %1$sZaglavlja'
                       '        WHERE Broj IS NOT NULL GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) z'
                       ' LEFT JOIN %1$sDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID', p)
          INTO ponovljeni;
        IF ponovljeni IS NOT NULL THEN
            RAISE EXCEPTION 'Brojevi temeljnica (%) se ponavljaju: %. Temeljnice treba prenumerirati prije nadogradnje.',
                p, ponovljeni USING ERRCODE = '23505';
        END IF;
        EXECUTE format('CREATE UNIQUE INDEX IF NOT EXISTS %1$sZaglavlja_Broj_JedinstvenIBezVrste ON %1$sZaglavlja'
                       ' (RadnaOrganizacijaID, DokumentKnjizenjaID, Godina, Broj) NULLS NOT DISTINCT'
                       ' WHERE Broj IS NOT NULL', p);
        EXECUTE format('DROP INDEX IF EXISTS %1$sZaglavlja_Broj_Jedinstven', p);
    END LOOP;
END $$;
