-- The general ledger's held vouchers: new items are checked once per statement, by header.
CREATE OR REPLACE FUNCTION FinancijskoStavke_zakljucane_unos() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    drzane uuid[];
    oznaka text;
BEGIN
    -- The held vouchers the new items go to.
    SELECT array_agg(z.ID) INTO drzane
      FROM (SELECT DISTINCT ZaglavljeID FROM nove WHERE ZaglavljeID IS NOT NULL) n
      JOIN FinancijskoZaglavlja z ON z.ID = n.ZaglavljeID
      JOIN FinancijskoStatusi s ON s.ID = z.StatusID
     WHERE upper(s.Oznaka::text) IN ('A', 'Z', 'S');
    IF drzane IS NULL THEN
        RETURN NULL;
    END IF;
    -- Only the transaction that inserted the header as posted or closed adds its items.
    SELECT upper(s.Oznaka::text) INTO oznaka
      FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON s.ID = z.StatusID
     WHERE z.ID = ANY (drzane)
       AND z.ID NOT IN (SELECT FinancijskaZaglavljaOveTransakcije(drzane))
     ORDER BY upper(s.Oznaka::text) LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION '%', CASE oznaka WHEN 'A' THEN 'Temeljnica se ne može mijenjati jer je nastala automatskim knjiženjem.'
                                          WHEN 'S' THEN 'Temeljnica se ne može mijenjati jer je stornirana.'
                                          ELSE 'Temeljnica se ne može mijenjati jer je zaključena.' END
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $$;
