-- The rebuild of the stock levels from the document lines (the stock tool, the till's and the sales
-- forms' rebuild of a unit or a goods item, the till's data import): per year, entity, unit and
-- goods, Ulaz is the input quantity of input kinds and Izlaz the output quantity of output kinds; a
-- missing row is added, a row is rewritten only when its Stanje differs from Ulaz - Izlaz at three
-- decimals, rows of keys without lines stay. With p_inicijaliziraj the rows of the unit p_pj and of
-- the goods item p_roba (each only when given) are deleted first. p_pj limits the lines to the
-- unit's, p_robe to those goods (NULL: all). The owner's routine, since no program user writes
-- FakturiranjeStanje: it writes only what the lines say, and only for a user whose rights reach the
-- documents (the path "obnova_stanja_zaliha": the access or a write right of a module that works on
-- sales and stock documents). Rebuilds of several workstations run one after the other. Returns the rows it
-- added or corrected with their old sums (0 for a new row).
CREATE OR REPLACE FUNCTION ObnoviStanjaZaliha(p_pj uuid, p_robe uuid[], p_inicijaliziraj boolean, p_roba uuid)
RETURNS TABLE (Godina integer, RadnaOrganizacijaID uuid, PoslovnaJedinicaID uuid, RobaID uuid,
               StariUlaz numeric, StariIzlaz numeric, StaroStanje numeric, Ulaz numeric, Izlaz numeric)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
#variable_conflict use_column
BEGIN
    IF NOT welmo_putevi.SmijeNaPut('obnova_stanja_zaliha') THEN
        RAISE EXCEPTION 'Nemate pravo na ažuriranje stanja zaliha: potrebno je pravo u prodaji, skladišnom '
                        'poslovanju, nabavi, proizvodnji, POS blagajni, servisu ili recepciji; prava daje '
                        'administrator u prozoru "Korisnici".'
            USING ERRCODE = '42501';
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('FakturiranjeStanje'));
    IF coalesce(p_inicijaliziraj, false) THEN
        BEGIN
            DELETE FROM public.FakturiranjeStanje st
             WHERE (p_pj IS NULL OR st.PoslovnaJedinicaID = p_pj) AND (p_roba IS NULL OR st.RobaID = p_roba);
        EXCEPTION WHEN OTHERS THEN
            RAISE EXCEPTION 'Nije uspjelo brisanje stavki u tablicu FakturiranjeStanje.%', E'\r\n\r\n' || SQLERRM;
        END;
    END IF;
    -- The sums into a work table of the call first (a plain query, so the server may read the lines
    -- in parallel), then the rows written from it. Made here under a name of the routine's own: a
    -- table of that name the session made itself stops the rebuild rather than being read.
    CREATE TEMP TABLE welmo_obnova_stanja_razina ON COMMIT DROP AS
    WITH h AS (SELECT z.ID, z.Godina, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, d.Ulazni = 1 AS U,
                      d.Izlazni = 1 AS I
                 FROM public.FakturiranjeZaglavlja z
                 JOIN public.FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
                WHERE p_pj IS NULL OR z.PoslovnaJedinicaID = p_pj),
    a AS (SELECT h.Godina, h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, s.RobaID,
                 sum(CASE WHEN h.U THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS Ulaz,
                 sum(CASE WHEN h.I THEN coalesce(s.IzlaznaKolicina, 0) ELSE 0 END) AS Izlaz
            FROM public.FakturiranjeStavke s JOIN h ON h.ID = s.ZaglavljeID
           WHERE p_robe IS NULL OR s.RobaID = ANY (p_robe)
           GROUP BY h.Godina, h.RadnaOrganizacijaID, h.PoslovnaJedinicaID, s.RobaID),
    g AS (SELECT a.* FROM a
            JOIN public.FakturiranjeRoba r ON r.ID = a.RobaID
            JOIN public.RadneOrganizacije ro ON ro.ID = a.RadnaOrganizacijaID
            JOIN public.FakturiranjePoslovneJedinice pj ON pj.ID = a.PoslovnaJedinicaID)
    SELECT g.*, st.ID AS StID, coalesce(st.Ulaz, 0) AS StariUlaz, coalesce(st.Izlaz, 0) AS StariIzlaz,
           coalesce(st.Stanje, 0) AS StaroStanje
      FROM g
      LEFT JOIN public.FakturiranjeStanje st
        ON coalesce(st.Godina, -1) = coalesce(g.Godina, -1) AND st.RadnaOrganizacijaID = g.RadnaOrganizacijaID
       AND st.PoslovnaJedinicaID = g.PoslovnaJedinicaID AND st.RobaID = g.RobaID
     WHERE st.ID IS NULL OR round(st.Stanje, 3) IS DISTINCT FROM round(g.Ulaz - g.Izlaz, 3);
    UPDATE public.FakturiranjeStanje st
       SET Ulaz = c.Ulaz, Izlaz = c.Izlaz, Stanje = c.Ulaz - c.Izlaz, UpdateTime = clock_timestamp()
      FROM pg_temp.welmo_obnova_stanja_razina c
     WHERE st.ID = c.StID;
    INSERT INTO public.FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Ulaz, Izlaz,
                                           Stanje, UpdateTime)
    SELECT c.Godina, c.RadnaOrganizacijaID, c.PoslovnaJedinicaID, c.RobaID, c.Ulaz, c.Izlaz, c.Ulaz - c.Izlaz,
           clock_timestamp()
      FROM pg_temp.welmo_obnova_stanja_razina c
     WHERE c.StID IS NULL;
    RETURN QUERY SELECT c.Godina::integer, c.RadnaOrganizacijaID, c.PoslovnaJedinicaID, c.RobaID,
                        c.StariUlaz::numeric, c.StariIzlaz::numeric, c.StaroStanje::numeric, c.Ulaz::numeric,
                        c.Izlaz::numeric
                   FROM pg_temp.welmo_obnova_stanja_razina c;
    DROP TABLE pg_temp.welmo_obnova_stanja_razina;
END
$$;
REVOKE ALL ON FUNCTION ObnoviStanjaZaliha(uuid, uuid[], boolean, uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ObnoviStanjaZaliha(uuid, uuid[], boolean, uuid) TO welmo_program;
