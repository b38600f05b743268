-- A program user writes a posting link (`FakturiranjeFinancijsko`, `FakturiranjeNeprofitno`) on
-- the posting's own path alone: to a voucher this transaction inserted, or to the voucher of a
-- goods-received note's invoice that the note's posting opened for this transaction. A link to an
-- older voucher, written ahead so that a later transaction marks the document posted, is refused;
-- so is moving a link onto another document or voucher. The owner's maintenance passes. Judged at
-- the commit: a statement's voucher is marked for its transaction when the statement ends.
CREATE OR REPLACE FUNCTION welmo_putevi.TemeljnicaTransakcije(temeljnica uuid, financijsko boolean)
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM knjizenje_oznake.NovaZaglavljaTransakcije n
                    WHERE n.Transakcija = pg_current_xact_id()
                      AND n.ZaglavljeID = TemeljnicaTransakcije.temeljnica)
        OR (TemeljnicaTransakcije.financijsko
            AND EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                         WHERE o.Transakcija = pg_current_xact_id()
                           AND o.ZaglavljeID = TemeljnicaTransakcije.temeljnica))
$$;

CREATE OR REPLACE FUNCTION trgFakturiranjeVezaSvojomTemeljnicom() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    financijsko boolean := TG_TABLE_NAME = 'fakturiranjefinancijsko';
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    IF welmo_putevi.TemeljnicaTransakcije(
           CASE WHEN financijsko THEN (to_jsonb(NEW) ->> 'financijskozaglavljeid')::uuid
                ELSE (to_jsonb(NEW) ->> 'neprofitnozaglavljeid')::uuid END,
           financijsko) THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Dokument se povezuje samo s temeljnicom koju je upravo zapisalo njegovo knjiženje.';
END $$;
