-- How the session user is held on sales and stock documents: 'blagajnik', a cashier (he holds
-- "POS blagajna" / "Pristup" and no right to write in a module that works on those documents,
-- `welmo_putevi.ModuliDokumenata`, whatever right of another module he has beside the till's: a
-- right only to open or look at sales is no right to write its documents with the till's grants),
-- held to his till's documents; 'bez prava', a user who holds no right to write (add, change or
-- delete) in a module that works on them and not the till's (a payroll clerk, a human-resources
-- clerk, the fixed assets' or the interest's user alone, a user who only opens or looks at sales
-- or stock, a user of the users screen with no module right at all or only general rights, and a
-- login with neither a rights row (`Prava`) nor a module right: one made by KreirajKorisnika
-- alone, by hand or by the logins' export script on another server, whom the screens let do
-- nothing), held from them, as the screens hold him; NULL for a user with a write right of such a
-- module. The owner and his members are never held.
-- Asked by the holds for every row and statement of every save: in PL/pgSQL its statements keep
-- their plans for the session (a SQL function's body is planned again in each transaction, about
-- half a millisecond), and the owner's answer needs no statement, a writer's only the first.
-- The session user's number is read once, through the roles' index by his exact name (the number
-- `sysusers` gives a login that may connect here), not by a case-blind comparison with every login,
-- in the statement that asks for his write right.
-- The owner and his members are the members of `pg_database_owner`, which the server answers from
-- its cached memberships without a statement.
CREATE OR REPLACE FUNCTION welmo_putevi.DrzanjeDokumenata() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    ja integer;
    pise boolean;
BEGIN
    IF pg_has_role(session_user, 'pg_database_owner', 'MEMBER') THEN
        RETURN NULL;
    END IF;
    -- The usual writer: the first of his rights to write such a module's documents answers, in
    -- the statement that finds his number.
    SELECT r.oid::integer,
           EXISTS (SELECT 1 FROM public.PravaModuli pm
                     JOIN public.Moduli m ON m.ID = pm.ModulID
                     JOIN welmo_putevi.ModuliDokumenata md ON md.Modul = m.Naziv
                    WHERE pm.UserID = r.oid::integer
                      AND 1 IN (pm.Dodavanje, pm.Izmjena, pm.Brisanje))
      INTO ja, pise
      FROM pg_roles r
     WHERE r.rolname = session_user AND r.rolcanlogin AND r.rolname !~~ 'pg\_%'
       AND has_database_privilege(r.oid, current_database(), 'CONNECT');
    IF pise THEN
        RETURN NULL;
    END IF;
    RETURN CASE
               WHEN EXISTS (SELECT 1 FROM public.PravaModuli pm
                              JOIN public.Moduli m ON m.ID = pm.ModulID
                             WHERE pm.UserID = ja
                               AND m.Naziv = 'POS blagajna' AND pm.Pristup = 1) THEN 'blagajnik'
               ELSE 'bez prava'
           END;
END
$$;
