-- A filed JOPPD return marks the runs it was made of (`PlacaObracunParametri.PredanJOPPD`, 5261):
-- the runs of the return's entity that its list names. The mark is the database's; only the
-- tables' owner clears it.
CREATE OR REPLACE FUNCTION PlacaPredanJOPPD() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    UPDATE public.PlacaObracunParametri o SET PredanJOPPD = true
      FROM (SELECT DISTINCT n.RadnaOrganizacijaID, btrim(k, ' {}') AS Kljuc
              FROM nova n CROSS JOIN LATERAL unnest(string_to_array(n.ObracuniID, ',')) k) p
     WHERE o.RadnaOrganizacijaID = p.RadnaOrganizacijaID AND o.ID::text = lower(p.Kljuc)
       AND NOT o.PredanJOPPD;
    RETURN NULL;
END
$$;
