-- A program user writes a posting link (`FakturiranjeFinancijsko`, `FakturiranjeNeprofitno`) on
-- the posting's own path alone: to a voucher this transaction inserted, or to the voucher of a
-- goods-received note's invoice that the note's posting opened for this transaction. A link to an
-- older voucher, written ahead so that a later transaction marks the document posted, is refused;
-- so is moving a link onto another document or voucher. A link naming no voucher posts nothing
-- (`welmo_putevi.KnjizenjeDokumenta`) and passes. The owner's maintenance passes. Judged at
-- the commit: a statement's voucher is marked for its transaction when the statement ends.
CREATE OR REPLACE FUNCTION trgFakturiranjeVezaSvojomTemeljnicom() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    financijsko boolean := TG_TABLE_NAME = 'fakturiranjefinancijsko';
    temeljnica uuid;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    temeljnica := (to_jsonb(NEW) ->> CASE WHEN financijsko THEN 'financijskozaglavljeid'
                                          ELSE 'neprofitnozaglavljeid' END)::uuid;
    IF temeljnica IS NULL OR welmo_putevi.TemeljnicaTransakcije(temeljnica, financijsko) THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Dokument se povezuje samo s temeljnicom koju je upravo zapisalo njegovo knjiženje.';
END $$;
