-- A path's general right may name several rights joined by '+', all of which the user needs.
CREATE OR REPLACE FUNCTION welmo_putevi.SmijeNaPut(put text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    ima boolean;
    pravo text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM welmo_putevi.Putevi p WHERE p.Put = SmijeNaPut.put) THEN
        RAISE EXCEPTION 'Nepoznata obrada: %.', put USING ERRCODE = '22023';
    END IF;
    IF pg_has_role(session_user, (SELECT d.datdba FROM pg_database d WHERE d.datname = current_database()),
                   'MEMBER') THEN
        RETURN true;
    END IF;
    FOR r IN SELECT p.Modul, p.Operacija, p.Pravo FROM welmo_putevi.Putevi p WHERE p.Put = SmijeNaPut.put LOOP
        ima := true;
        IF r.Modul IS NOT NULL AND lower(r.Operacija) IN ('pristup', 'pregled', 'dodavanje', 'izmjena', 'brisanje') THEN
            -- A static statement keeps its plan for the session (a path is opened for every receipt).
            ima := EXISTS (SELECT 1 FROM public.PravaModuli pm
                             JOIN public.Moduli m ON m.ID = pm.ModulID
                             JOIN public.sysusers u ON u.uid = pm.UserID
                            WHERE u.login = session_user AND m.Naziv = r.Modul
                              AND CASE lower(r.Operacija)
                                      WHEN 'pristup' THEN pm.Pristup
                                      WHEN 'pregled' THEN pm.Pregled
                                      WHEN 'dodavanje' THEN pm.Dodavanje
                                      WHEN 'izmjena' THEN pm.Izmjena
                                      ELSE pm.Brisanje
                                  END = 1);
        ELSIF r.Modul IS NOT NULL THEN
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.PravaModuli pm '
                           'JOIN public.Moduli m ON m.ID = pm.ModulID '
                           'JOIN public.sysusers u ON u.uid = pm.UserID '
                           'WHERE u.login = session_user AND m.Naziv = $1 AND pm.%I = 1)', lower(r.Operacija))
               INTO ima USING r.Modul;
        END IF;
        IF r.Pravo IS NOT NULL THEN
            FOREACH pravo IN ARRAY string_to_array(r.Pravo, '+') LOOP
                EXIT WHEN NOT coalesce(ima, false);
                EXECUTE format('SELECT EXISTS (SELECT 1 FROM public.Prava p JOIN public.sysusers u ON '
                               'u.uid = p.UserID WHERE u.login = session_user AND p.%I = 1)', lower(pravo))
                   INTO ima;
            END LOOP;
        END IF;
        IF coalesce(ima, false) THEN
            RETURN true;
        END IF;
    END LOOP;
    RETURN false;
END
$$;
