-- Whether the session user is a cashier: he holds "POS blagajna" / "Pristup" and no right of any
-- other module. The owner and his members never are.
CREATE OR REPLACE FUNCTION welmo_putevi.SamoBlagajnik() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce(bool_or(m.Naziv = 'POS blagajna' AND pm.Pristup = 1), false)
           AND NOT coalesce(bool_or(m.Naziv IS DISTINCT FROM 'POS blagajna'
                                    AND 1 IN (pm.Pristup, pm.Pregled, pm.Dodavanje, pm.Izmjena, pm.Brisanje)), false)
      FROM public.PravaModuli pm
      JOIN public.sysusers u ON u.uid = pm.UserID
      LEFT JOIN public.Moduli m ON m.ID = pm.ModulID
     WHERE u.login = session_user
       AND NOT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d
                                           WHERE d.datname = current_database()), 'MEMBER')
$$;
