-- A filed JOPPD return marks the runs it was made of (`PlacaObracunParametri.PredanJOPPD`, 5261):
-- the runs of the return's entity that its list names. The mark is the database's; only the
-- tables' owner clears it. The return closes the runs it names: a run filed for the first time,
-- and a filed run reopened for its correction when the return is a correction or a supplement
-- ("2", "3"), the one way such a run closes again (5372). A reopened run named by another return
-- stays open.
CREATE OR REPLACE FUNCTION PlacaPredanJOPPD() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    UPDATE public.PlacaObracunParametri o SET PredanJOPPD = true, PlacaObracunata = 1
      FROM (SELECT DISTINCT n.RadnaOrganizacijaID, btrim(k, ' {}') AS Kljuc,
                   btrim(n.VrstaIzvjesca) IN ('2', '3') AS Ispravak
              FROM nova n CROSS JOIN LATERAL unnest(string_to_array(n.ObracuniID, ',')) k) p
     WHERE o.RadnaOrganizacijaID = p.RadnaOrganizacijaID AND o.ID::text = lower(p.Kljuc)
       AND (NOT o.PredanJOPPD OR (p.Ispravak AND NOT coalesce(o.PlacaObracunata = 1, false)));
    RETURN NULL;
END
$$;
