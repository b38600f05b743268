-- Whether the session user writes (operacija: INSERT, UPDATE or DELETE) only with the till's right:
-- he holds "POS blagajna" / "Pristup", and the statement's right ("Dodavanje", "Izmjena",
-- "Brisanje") of no other module. The owner and his members are never the till's users here.
CREATE OR REPLACE FUNCTION welmo_putevi.SamoBlagajnik(operacija text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce(bool_or(m.Naziv = 'POS blagajna' AND pm.Pristup = 1), false)
           AND NOT coalesce(bool_or(m.Naziv <> 'POS blagajna'
                                    AND CASE upper(SamoBlagajnik.operacija)
                                            WHEN 'INSERT' THEN pm.Dodavanje
                                            WHEN 'UPDATE' THEN pm.Izmjena
                                            ELSE pm.Brisanje END = 1), false)
      FROM public.PravaModuli pm
      JOIN public.Moduli m ON m.ID = pm.ModulID
      JOIN public.sysusers u ON u.uid = pm.UserID
     WHERE u.login = session_user
       AND NOT pg_has_role(session_user, (SELECT d.datdba FROM pg_database d
                                           WHERE d.datname = current_database()), 'MEMBER')
$$;
