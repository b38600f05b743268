-- The employees' rows of a filed and closed run (5261), its headers, lines and contribution rows,
-- are neither added, changed nor deleted, checked once per statement over all its rows (a run's
-- calculation writes thousands at once). A row moved into or out of such a run counts as one of
-- its rows. The tables' owner is not held.
CREATE OR REPLACE FUNCTION PlacaRedoviObracunaPredani() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    drzan boolean := false;
BEGIN
    IF pg_has_role(session_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    IF TG_TABLE_NAME = 'placazaglavlja' THEN
        IF TG_OP <> 'DELETE' THEN
            drzan := EXISTS (SELECT 1 FROM public.PlacaObracunParametri o
                              WHERE o.ID IN (SELECT n.ObracunID FROM nova n) AND o.PredanJOPPD
                                AND o.PlacaObracunata = 1);
        END IF;
        IF NOT drzan AND TG_OP <> 'INSERT' THEN
            drzan := EXISTS (SELECT 1 FROM public.PlacaObracunParametri o
                              WHERE o.ID IN (SELECT s.ObracunID FROM stara s) AND o.PredanJOPPD
                                AND o.PlacaObracunata = 1);
        END IF;
    ELSE
        IF TG_OP <> 'DELETE' THEN
            drzan := EXISTS (SELECT 1 FROM public.PlacaObracunParametri o
                               JOIN public.PlacaZaglavlja z ON z.ObracunID = o.ID
                              WHERE z.ID IN (SELECT n.ZaglavljeID FROM nova n) AND o.PredanJOPPD
                                AND o.PlacaObracunata = 1);
        END IF;
        IF NOT drzan AND TG_OP <> 'INSERT' THEN
            drzan := EXISTS (SELECT 1 FROM public.PlacaObracunParametri o
                               JOIN public.PlacaZaglavlja z ON z.ObracunID = o.ID
                              WHERE z.ID IN (SELECT s.ZaglavljeID FROM stara s) AND o.PredanJOPPD
                                AND o.PlacaObracunata = 1);
        END IF;
    END IF;
    IF drzan THEN
        RAISE EXCEPTION 'Obračun je predan obrascem JOPPD i zaključan: njegovi djelatnici i stavke mijenjaju se '
                        'samo ispravkom, nakon otključavanja s pravom izmjene obračuna.'
              USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END
$$;
