-- A new user's rights: every general right and every module right off (rows an earlier user
-- of the same uid left go first).
CREATE OR REPLACE FUNCTION UpisiPravaNovogKorisnika(korisnik integer, ime text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stupci text;
    vrijednosti text;
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    DELETE FROM Prava WHERE UserID = korisnik;
    DELETE FROM PravaModuli WHERE UserID = korisnik;
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum), string_agg('0', ', ')
      INTO stupci, vrijednosti
      FROM pg_attribute a
     WHERE a.attrelid = 'prava'::regclass AND a.attnum > 0 AND NOT a.attisdropped
       AND a.attname IN ('robnoomogucipreracunzbogkorekcije', 'robnodozvoliodlazakrobeuminus',
                         'posnedozvoliunoskolicine', 'posnedozvoliunospopusta', 'posnedozvoliunoscijene',
                         'posnedozvoliunosiznosa', 'posnedozvoliponistiunos', 'posnedozvolipregledstanjazaliha',
                         'posonemogucipromjenunacinaidentifikacije', 'posdozvoliunospopust1naracun',
                         'posdozvoliunospopust2naracun', 'posonemoguciispiskopijeracuna',
                         'posomogucibrisanjestavkenarudzbe', 'posonemoguciuviduevidencijuracuna',
                         'posomoguciispisponude');
    EXECUTE format('INSERT INTO Prava (ID, UserID, UserNAME%s) VALUES (gen_random_uuid(), $1, $2%s)',
                   coalesce(', ' || stupci, ''), coalesce(', ' || vrijednosti, ''))
      USING korisnik, ime;
    INSERT INTO PravaModuli (ID, UserID, ModulID, Pristup, Dodavanje, Izmjena, Brisanje, Pregled)
    SELECT gen_random_uuid(), korisnik, ID, 0, 0, 0, 0, 0 FROM Moduli;
    PERFORM UskladiUlogeKorisnika(korisnik, NULL);
END
$$;
