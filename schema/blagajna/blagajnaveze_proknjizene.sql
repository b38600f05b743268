-- A cash voucher's link to the ledger voucher it was posted into goes only with that voucher
-- (the deletion of the ledger voucher takes its links along): while the ledger voucher exists the
-- link is neither changed nor deleted, except by the owner of the tables, so that a posted cash
-- voucher cannot be freed for change behind its ledger voucher's back.
CREATE OR REPLACE FUNCTION BlagajnaVeze_proknjizene() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    knjiga text := CASE WHEN TG_TABLE_NAME = 'blagajnaneprofitno' THEN 'neprofitno' ELSE 'financijsko' END;
    zaglavlje uuid := (to_jsonb(OLD) ->> (knjiga || 'zaglavljeid'))::uuid;
    postoji boolean;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF knjiga = 'neprofitno' THEN
        postoji := EXISTS (SELECT 1 FROM NeprofitnoZaglavlja z WHERE z.ID = zaglavlje);
    ELSE
        postoji := EXISTS (SELECT 1 FROM FinancijskoZaglavlja z WHERE z.ID = zaglavlje);
    END IF;
    IF postoji THEN
        RAISE EXCEPTION 'Dokument se ne može mijenjati jer je proknjižen u % knjigovodstvo.', knjiga
            USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
