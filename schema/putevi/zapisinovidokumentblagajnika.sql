-- Queues a cashier's new sales or stock documents for the check at the commit
-- (`NoviDokumentBlagajnika`), once the statement has written them: the headers an INSERT made
-- (after the statement), and a header new in the transaction whose key, entity or kind an UPDATE
-- changed (after the row; only those decide the check), so that the check reads the header as it
-- then stands. Queued from the BEFORE hold, the header was not yet in the table, and a check made
-- immediate (SET CONSTRAINTS) took it for one deleted again and let it pass; a new header of the
-- till's kind checked so, and moved to another kind after it, was never checked again.
CREATE OR REPLACE FUNCTION welmo_putevi.ZapisiNoviDokumentBlagajnika() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT welmo_putevi.SamoBlagajnik() THEN
        RETURN NULL;
    END IF;
    IF TG_LEVEL = 'STATEMENT' THEN
        INSERT INTO welmo_putevi.NoviDokumentiBlagajnika (Transakcija, Kljuc)
        SELECT pg_current_xact_id(), n.ID FROM nova n WHERE n.ID IS NOT NULL;
    ELSIF NEW.ID IS NOT NULL AND (NEW.ID IS DISTINCT FROM OLD.ID OR welmo_putevi.NovoZaglavlje(OLD.ID)) THEN
        INSERT INTO welmo_putevi.NoviDokumentiBlagajnika (Transakcija, Kljuc)
        VALUES (pg_current_xact_id(), NEW.ID);
    END IF;
    RETURN NULL;
END
$$;
