-- A program user's group roles of the module rights made as his rows of PravaModuli and Prava say
-- (one module, or every module when modul is empty): a member of a module's role for "Dodavanje",
-- "Izmjena", "Brisanje" and "Pristup" while he holds it, of the role of "VazniMaticniIFiskalniPodaci" and of
-- each general right ModuliTablice names (OpcePravo) while he holds that. The rights routines
-- call it after each change; UrediPravaKorisnika for every
-- user. A uid that is not a program user's login of this database (the owner, a login gone) has
-- no roles. Before the set-up has made welmo_uprava.ulogamodula there is nothing to keep in step.
CREATE OR REPLACE FUNCTION UskladiUlogeKorisnika(korisnik integer, modul uuid) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    ime text := (SELECT u.login FROM sysusers u WHERE u.uid = korisnik);
    r record;
BEGIN
    IF ime IS NULL OR to_regprocedure('welmo_uprava.ulogamodula(text, text, boolean)') IS NULL
       OR NOT welmo_uprava.jekorisnikprograma(ime) THEN
        RETURN;
    END IF;
    FOR r IN SELECT UlogaPrava(m.ID, o.pravo) AS uloga,
                    coalesce(CASE o.pravo WHEN 'dodavanje' THEN p.Dodavanje WHEN 'izmjena' THEN p.Izmjena
                                          WHEN 'pristup' THEN p.Pristup ELSE p.Brisanje END, 0) = 1 AS ima
               FROM Moduli m
               CROSS JOIN (VALUES ('dodavanje'), ('izmjena'), ('brisanje'), ('pristup')) o(pravo)
               LEFT JOIN PravaModuli p ON p.ModulID = m.ID AND p.UserID = korisnik
              WHERE UskladiUlogeKorisnika.modul IS NULL OR m.ID = UskladiUlogeKorisnika.modul LOOP
        PERFORM welmo_uprava.ulogamodula(r.uloga, ime, r.ima);
    END LOOP;
    IF UskladiUlogeKorisnika.modul IS NULL THEN
        PERFORM welmo_uprava.ulogamodula(UlogaPrava(NULL, NULL), ime,
                                         coalesce((SELECT p.VazniMaticniIFiskalniPodaci = 1 FROM Prava p
                                                    WHERE p.UserID = korisnik LIMIT 1), false));
        -- The other general rights that write tables (ModuliTablice.OpcePravo, 5250).
        IF NOT EXISTS (SELECT 1 FROM pg_attribute a
                        WHERE a.attrelid = to_regclass('public.modulitablice') AND a.attname = 'opcepravo'
                          AND NOT a.attisdropped) THEN
            RETURN;
        END IF;
        FOR r IN SELECT DISTINCT lower(mt.OpcePravo::text) AS pravo FROM ModuliTablice mt
                  WHERE mt.OpcePravo IS NOT NULL
                    AND EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = 'prava'::regclass
                                   AND a.attname = lower(mt.OpcePravo::text) AND a.attnum > 0
                                   AND NOT a.attisdropped) LOOP
            PERFORM welmo_uprava.ulogamodula(UlogaPrava(NULL, r.pravo), ime,
                                             coalesce((SELECT (to_jsonb(p) ->> r.pravo) = '1' FROM Prava p
                                                        WHERE p.UserID = korisnik LIMIT 1), false));
        END LOOP;
    END IF;
END
$$;
