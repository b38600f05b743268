-- Removes the costing records (FakturiranjeNabavnaCijena) that name the given lines, as issue or as
-- receipt: the owner's routine, since no program user writes that table. A line's records go only
-- when the line is gone (deleted, its records given back by the deletion's trigger) or when the
-- calling transaction has written the line itself, in the user's own rights and past the holds of
-- its document (the costing that gives its slices back, the purchase-price run that opens its lines
-- again, the removal of a line's records before the line is deleted); the records of any other line
-- stay. The number of records removed.
CREATE OR REPLACE FUNCTION ObrisiNabavneUdjele(p_stavke uuid[]) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    smije uuid[];
    n integer;
BEGIN
    SELECT array_agg(k) INTO smije
      FROM unnest(p_stavke) k
     WHERE k IS NOT NULL
       AND coalesce((SELECT RedakOveTransakcije(s.xmin) FROM public.FakturiranjeStavke s WHERE s.ID = k),
                    (SELECT RedakOveTransakcije(p.xmin) FROM public.POSBlagajnaStavke p WHERE p.ID = k), true);
    IF smije IS NULL THEN
        RETURN 0;
    END IF;
    DELETE FROM public.FakturiranjeNabavnaCijena n
     WHERE n.FakturiranjeIzlazID = ANY (smije) OR n.FakturiranjeUlazID = ANY (smije);
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END
$$;
REVOKE ALL ON FUNCTION ObrisiNabavneUdjele(uuid[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ObrisiNabavneUdjele(uuid[]) TO welmo_program;
