-- The merge of goods items: what is left on the stock rows of the items merged away (stock no line
-- wrote, once the merge has moved their lines to the kept item, whose levels the lines' trigger
-- moved with them) is added to the kept item's row of that entity, unit and year, and their rows
-- go; the costing records (FakturiranjeNabavnaCijena) of the items merged away take the kept item
-- where their receipt line now names it. The owner's routine, since no program user writes those
-- tables: it moves only the stock rows of items that no line names any more (a merge of a period
-- leaves the rows of an item whose lines outside it stay), and only for a user who may change the
-- goods register (the path "spajanje_stanja_robe": "Izmjena" of a module that keeps goods).
CREATE OR REPLACE FUNCTION SpojiStanjaRobe(p_zadrzati uuid, p_spojene uuid[]) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SmijeNaPut('spajanje_stanja_robe') THEN
        RAISE EXCEPTION 'Nemate pravo na spajanje stanja zaliha artikala: potrebno je pravo izmjene prodaje, '
                        'skladišnog poslovanja, nabave ili proizvodnje; prava daje administrator u prozoru '
                        '"Korisnici".'
            USING ERRCODE = '42501';
    END IF;
    IF p_zadrzati IS NULL OR p_zadrzati = ANY (p_spojene) THEN
        RAISE EXCEPTION 'Artikl koji ostaje ne može biti među artiklima koji se spajaju.' USING ERRCODE = '22023';
    END IF;
    WITH ostatak AS (
        DELETE FROM public.FakturiranjeStanje st
         WHERE st.RobaID = ANY (p_spojene)
           AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeStavke s WHERE s.RobaID = st.RobaID)
        RETURNING st.RadnaOrganizacijaID, st.PoslovnaJedinicaID, st.Godina, coalesce(st.Ulaz, 0) AS Ulaz,
                  coalesce(st.Izlaz, 0) AS Izlaz, coalesce(st.Stanje, 0) AS Stanje)
    INSERT INTO public.FakturiranjeStanje AS s (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz,
                                                Izlaz, Stanje, UpdateTime)
    SELECT o.RadnaOrganizacijaID, o.PoslovnaJedinicaID, p_zadrzati, o.Godina, sum(o.Ulaz), sum(o.Izlaz),
           sum(o.Stanje), clock_timestamp()
      FROM ostatak o
     GROUP BY o.RadnaOrganizacijaID, o.PoslovnaJedinicaID, o.Godina
    HAVING sum(o.Ulaz) <> 0 OR sum(o.Izlaz) <> 0 OR sum(o.Stanje) <> 0
    ON CONFLICT (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID) DO UPDATE
        SET Ulaz = coalesce(s.Ulaz, 0) + EXCLUDED.Ulaz, Izlaz = coalesce(s.Izlaz, 0) + EXCLUDED.Izlaz,
            Stanje = coalesce(s.Stanje, 0) + EXCLUDED.Stanje, UpdateTime = clock_timestamp();
    -- The costing records follow their receipt lines, which the merge moved to the kept item.
    UPDATE public.FakturiranjeNabavnaCijena n SET RobaID = p_zadrzati
     WHERE n.RobaID = ANY (p_spojene)
       AND EXISTS (SELECT 1 FROM public.FakturiranjeStavke s WHERE s.ID = n.FakturiranjeUlazID AND s.RobaID = p_zadrzati);
END
$$;
REVOKE ALL ON FUNCTION SpojiStanjaRobe(uuid, uuid[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION SpojiStanjaRobe(uuid, uuid[]) TO welmo_program;
