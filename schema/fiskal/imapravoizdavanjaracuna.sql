-- Whether the caller may issue receipts of a module, the right the issue itself needs: in sales
-- ("Prodaja") one of its writes (the cash invoice form's close asks for "Dodavanje", "Izmjena" or
-- "Brisanje"), at the till ("POS blagajna") its access, which alone rings up and issues a receipt.
-- No module named: either of the two. The database's owner may always. The caller is the login of
-- the session, also inside a function that runs as the owner.
CREATE OR REPLACE FUNCTION ImaPravoIzdavanjaRacuna(modul text) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                       'MEMBER')
        OR EXISTS (
            SELECT 1 FROM public.PravaModuli P
              JOIN public.Moduli M ON M.ID = P.ModulID
              JOIN public.sysusers U ON U.uid = P.UserID
             WHERE U.login = session_user::citext
               AND ((M.Naziv = 'Prodaja' AND coalesce(modul, 'Prodaja') = 'Prodaja'
                     AND (P.Dodavanje = 1 OR P.Izmjena = 1 OR P.Brisanje = 1))
                    OR (M.Naziv = 'POS blagajna' AND coalesce(modul, 'POS blagajna') = 'POS blagajna'
                        AND P.Pristup = 1)))
$$;
