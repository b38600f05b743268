-- A JOPPD return recorded as filed (5740): the JOPPD form calls it after the return's e-filing file
-- is written, in the transaction that closes its runs. It asks the caller's payroll or other-income
-- right to add ("Dodavanje"), a kind of return of the official list (1 ... 7), a designation of five
-- digits, at least one line of page B (none only for the disabled persons' allowance, "4") and an
-- identifier, and runs of the return's entity only, each with its calculated employees (but for the
-- allowance, whose run may hold its parameters alone) and a payment date of that designation (its year's last two digits and its day of the year). The
-- order of the day's return is taken here, under the designation's lock, and given back. Program
-- users write the filed returns only here (PlacaPredaniJOPPDSamoPredajom); the refusals carry the
-- state WP001.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiPredaniJOPPD(radnaorganizacija uuid, oznaka text, vrsta text,
                                                          identifikator text, brojredaka integer,
                                                          obracuni text)
    RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    kljucevi text[];
    k text;
    o record;
    redni integer;
BEGIN
    IF NOT ImaPravoPlace('dodavanje') THEN
        RAISE EXCEPTION 'Nemate pravo predaje obrasca JOPPD.' USING ERRCODE = 'WP001';
    END IF;
    IF radnaorganizacija IS NULL OR NOT EXISTS (SELECT 1 FROM public.RadneOrganizacije r WHERE r.ID = radnaorganizacija) THEN
        RAISE EXCEPTION 'Predani JOPPD nema poslovnog subjekta.' USING ERRCODE = 'WP001';
    END IF;
    IF coalesce(btrim(vrsta), '') !~ '^[1-7]$' THEN
        RAISE EXCEPTION 'Vrsta izvješća JOPPD "%" nije ispravna.', coalesce(vrsta, '') USING ERRCODE = 'WP001';
    END IF;
    IF coalesce(oznaka, '') !~ '^[0-9]{5}$' THEN
        RAISE EXCEPTION 'Oznaka izvješća JOPPD "%" nije ispravna.', coalesce(oznaka, '') USING ERRCODE = 'WP001';
    END IF;
    -- Only the disabled persons' allowance ("4") has no line on page B.
    IF brojredaka IS NULL OR brojredaka < 1 AND btrim(vrsta) <> '4' OR brojredaka < 0 THEN
        RAISE EXCEPTION 'Predani JOPPD mora imati barem jedan redak stranice B.' USING ERRCODE = 'WP001';
    END IF;
    IF coalesce(btrim(identifikator), '') = '' THEN
        RAISE EXCEPTION 'Predani JOPPD mora imati identifikator.' USING ERRCODE = 'WP001';
    END IF;
    kljucevi := ARRAY(SELECT lower(btrim(x, ' {}')) FROM unnest(string_to_array(coalesce(obracuni, ''), ',')) x);
    IF cardinality(kljucevi) = 0 THEN
        RAISE EXCEPTION 'Predani JOPPD ne navodi niti jedan obračun.' USING ERRCODE = 'WP001';
    END IF;
    FOREACH k IN ARRAY kljucevi LOOP
        IF k !~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' THEN
            RAISE EXCEPTION 'Obračun "%" predanog JOPPD-a nije ispravan ključ.', k USING ERRCODE = 'WP001';
        END IF;
        SELECT p.DatumIsplate, p.MjesecObracuna, p.GodinaObracuna, p.BrojObracunaUMjesecu AS BrojObracuna,
               EXISTS (SELECT 1 FROM public.PlacaZaglavlja z WHERE z.ObracunID = p.ID) AS Obracunat
          INTO o FROM public.PlacaObracunParametri p
         WHERE p.ID = k::uuid AND p.RadnaOrganizacijaID = radnaorganizacija;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Obračun predanog JOPPD-a ne pripada poslovnom subjektu.' USING ERRCODE = 'WP001';
        END IF;
        IF NOT o.Obracunat AND btrim(vrsta) <> '4' THEN
            RAISE EXCEPTION 'Obračun %/% br. % nema obračunatih djelatnika.', o.MjesecObracuna, o.GodinaObracuna,
                  o.BrojObracuna USING ERRCODE = 'WP001';
        END IF;
        IF o.DatumIsplate IS NULL
           OR to_char(o.DatumIsplate, 'YY') || lpad(extract(doy FROM o.DatumIsplate)::text, 3, '0') <> oznaka THEN
            RAISE EXCEPTION 'Oznaka izvješća % ne odgovara datumu isplate obračuna %/% br. %.', oznaka,
                  o.MjesecObracuna, o.GodinaObracuna, o.BrojObracuna USING ERRCODE = 'WP001';
        END IF;
    END LOOP;
    PERFORM pg_advisory_xact_lock(hashtextextended('PlacaPredaniJOPPD|' || radnaorganizacija::text || '|' || oznaka, 0));
    SELECT coalesce(max(j.RedniBroj), 0) + 1 INTO redni FROM public.PlacaPredaniJOPPD j
     WHERE j.RadnaOrganizacijaID = radnaorganizacija AND j.OznakaIzvjesca = oznaka;
    INSERT INTO public.PlacaPredaniJOPPD (RadnaOrganizacijaID, OznakaIzvjesca, RedniBroj, VrstaIzvjesca,
                                          Identifikator, BrojRedaka, ObracuniID, InsertUser)
    VALUES (radnaorganizacija, oznaka, redni, vrsta, identifikator, brojredaka, obracuni, session_user);
    RETURN redni;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiPredaniJOPPD(uuid, text, text, text, integer, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.ZapisiPredaniJOPPD(uuid, text, text, text, integer, text) TO PUBLIC;
