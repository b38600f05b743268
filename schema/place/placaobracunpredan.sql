-- A run whose JOPPD return was filed and that is closed again (5261) keeps what the return was made
-- of: its parameters are neither changed nor deleted, but for the posting's voucher and the change
-- stamps; its designation of the JOPPD return takes only the designation of a filed return that
-- names the run (the form writes it after the filing). It is reopened for a correction only on the path of
-- the correction (`ispravak_obracuna_place`: "Izmjena" of payroll or other income and the right
-- "PlaceIzmjenaObracuna"), which the closing's reopening and the annual calculation's undoing
-- open for the run; the corrected run is filed again with a correcting return. The tables'
-- owner is not held.
CREATE OR REPLACE FUNCTION PlacaObracunPredan() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    slobodni text[] := ARRAY['oznakaobrascajoppd', 'financijskozaglavljeid', 'updatetime', 'updateuser'];
    otvaranje text[] := ARRAY['placaobracunata', 'godisnjiobracunplace'];
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD i ne može se obrisati.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    IF NEW.OznakaObrascaJOPPD IS DISTINCT FROM OLD.OznakaObrascaJOPPD
       AND NOT EXISTS (SELECT 1 FROM public.PlacaPredaniJOPPD j
                        CROSS JOIN LATERAL unnest(string_to_array(j.ObracuniID, ',')) k
                        WHERE j.RadnaOrganizacijaID = OLD.RadnaOrganizacijaID
                          AND j.OznakaIzvjesca = NEW.OznakaObrascaJOPPD
                          AND lower(btrim(k, ' {}')) = OLD.ID::text) THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD: oznaka obrasca JOPPD je oznaka predanog izvješća '
                        'i ne mijenja se.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    IF to_jsonb(OLD) - slobodni - otvaranje IS DISTINCT FROM to_jsonb(NEW) - slobodni - otvaranje THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD i zaključan: mijenja se samo ispravkom, nakon '
                        'otključavanja s pravom izmjene obračuna.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    IF (OLD.PlacaObracunata, OLD.GodisnjiObracunPlace) IS DISTINCT FROM (NEW.PlacaObracunata, NEW.GodisnjiObracunPlace)
       AND NOT welmo_putevi.PutOtvoren('ispravak_obracuna_place', OLD.ID) THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD: otključava se samo za ispravak, s pravom izmjene '
                        'obračuna.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
