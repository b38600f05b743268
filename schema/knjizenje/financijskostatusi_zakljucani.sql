-- The general ledger's status letters that the holds read (posted "A", closed "Z", cancelled "S",
-- reserved "R", from an e-invoice "E", checked "K") keep their letter and are not deleted but by
-- the tables' owner: a renamed "A" would free another entity's automatic vouchers. The letters
-- compare as the holds compare them (upper case).
CREATE OR REPLACE FUNCTION FinancijskoStatusi_zakljucani() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF upper(OLD.Oznaka::text) IN ('A', 'Z', 'S', 'R', 'E', 'K')
       AND (TG_OP = 'DELETE' OR upper(NEW.Oznaka::text) IS DISTINCT FROM upper(OLD.Oznaka::text)
            OR NEW.ID IS DISTINCT FROM OLD.ID)
       AND NOT VlasnikTablice(TG_RELID) THEN
        RAISE EXCEPTION 'Oznaka statusa temeljnice % se ne može mijenjati ni brisati.', OLD.Oznaka
            USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
