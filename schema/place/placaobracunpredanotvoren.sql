-- A run whose JOPPD return was filed and that was reopened for its correction (5261) is closed
-- again only by the correcting return: the return's record closes the runs it names
-- (`PlacaPredanJOPPD`), so a program user's own write sets no such run closed, neither through the
-- run's closing, the annual calculation nor the parameters' registry. Until then the run keeps its
-- mark of the filed return and is not deleted. The tables' owner is not held.
CREATE OR REPLACE FUNCTION PlacaObracunPredanOtvoren() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF VlasnikTablice(TG_RELID) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD i ne može se obrisati: otključan je za ispravak, '
                        'koji se predaje ispravkom obrasca JOPPD.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    IF NEW.PredanJOPPD IS DISTINCT FROM OLD.PredanJOPPD THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD: oznaka predaje se ne skida.', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    IF coalesce(NEW.PlacaObracunata = 1, false) THEN
        RAISE EXCEPTION 'Obračun % je predan obrascem JOPPD i otključan za ispravak: zaključuje ga tek predaja '
                        'ispravka ili dopune obrasca JOPPD: za dodane djelatnike dopuna ("3. Dopuna izvješća"), '
                        'za promijenjene iznose ispravak ("2. Ispravak izvješća").', OLD.BrojObracunaUGodini
              USING ERRCODE = 'P0001';
    END IF;
    RETURN NEW;
END
$$;
