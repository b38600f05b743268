-- The deletion of a date's depreciation deletes the automatic voucher its lines were posted
-- with, in the same transaction. It opens the voucher for that transaction only: the caller
-- holds the fixed assets' "Brisanje", the voucher is automatic ("A") and a depreciation line of
-- the entity's card still stands on it. The mark ends with the transaction.
CREATE OR REPLACE FUNCTION OsnovnaOtvoriTemeljnicuZaBrisanje(p_temeljnica uuid) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT public.ImaPravoOsnovnih('brisanje') OR NOT EXISTS (
        SELECT 1
          FROM public.FinancijskoZaglavlja t
          JOIN public.FinancijskoStatusi st ON st.ID = t.StatusID AND upper(st.Oznaka::text) = 'A'
          JOIN public.OsnovnaStavke s ON s.FinancijskoZaglavljeID = t.ID
          JOIN public.OsnovnaZaglavlja z ON z.ID = s.ZaglavljeID AND z.RadnaOrganizacijaID = t.RadnaOrganizacijaID
          JOIN public.OsnovnaDokumenti d ON d.ID = s.DokumentID AND d.Naziv = 'Amortizacija'
         WHERE t.ID = p_temeljnica) THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM knjizenje_oznake.BrisanjeZaglavljaTransakcije o
                    WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM knjizenje_oznake.BrisanjeZaglavljaTransakcije
         WHERE ctid IN (SELECT o.ctid FROM knjizenje_oznake.BrisanjeZaglavljaTransakcije o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO knjizenje_oznake.BrisanjeZaglavljaTransakcije (ZaglavljeID, Transakcija)
    VALUES (p_temeljnica, pg_current_xact_id())
    ON CONFLICT DO NOTHING;
    RETURN true;
END $$;
