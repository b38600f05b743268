-- The shipped posting rules of the stock kinds named the synthetic groups 660 and 710, on which
-- nothing is posted (a receipt's posting stopped at "Konto 660 nije osnovni konto"): a rule still
-- on one of them moves to its account 6600 or 7100 of the same chart.
DO $$
DECLARE
    stupac text;
BEGIN
    FOREACH stupac IN ARRAY ARRAY['KnjizenjePrimkeNabavniIznosKontoID', 'KnjizenjePrimkePrijelazniKontoID',
                                  'KnjizenjeIzdatniceNabavniIznosKontoID', 'KnjizenjeIzdatnicePrijelazniKontoID']
    LOOP
        EXECUTE format(
            'UPDATE FakturiranjeDokumenti d SET %1$s = a.ID
               FROM KontniPlan s JOIN KontniPlan a ON a.Konto = s.Konto || ''0''
                    AND a.KnjigaID IS NOT DISTINCT FROM s.KnjigaID
                    AND a.RadnaOrganizacijaID IS NOT DISTINCT FROM s.RadnaOrganizacijaID
                    AND ISNULL(a.NijeOsnovniKonto, 0) = 0
              WHERE s.ID = d.%1$s AND s.Konto IN (''660'', ''710'') AND ISNULL(s.NijeOsnovniKonto, 0) = 1',
            stupac);
    END LOOP;
END $$;
