-- At the commit of a transaction that moved a closed voucher ("Z") to cancelled ("S"): the
-- voucher, as it then stands, is cancelled only with its storno still written by this
-- transaction, or by a user who may clear statuses (as FinancijskoZaglavlja_zakljucana lets the
-- move through when it is made).
CREATE OR REPLACE FUNCTION FinancijskoZaglavlja_storno_na_kraju() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF (SELECT upper(s.Oznaka::text) FROM FinancijskoStatusi s WHERE s.ID = OLD.StatusID) IS DISTINCT FROM 'Z'
       OR (SELECT upper(s.Oznaka::text) FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID
            WHERE z.ID = NEW.ID) IS DISTINCT FROM 'S'
       OR FinancijskoStornoOveTransakcije(NEW.ID) OR SmijePonistitiStatusTemeljnice() THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Temeljnica se ne može stornirati bez svog storna.' USING ERRCODE = '42501';
END $$;
