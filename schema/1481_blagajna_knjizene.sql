-- The cash desk and the ledger voucher it was posted into stay in step:
-- - a link row belongs to its ledger voucher: deleting the voucher deletes its links in the same
--   statement, so its cash vouchers are free for the next posting; links whose voucher is gone
--   already release their cash vouchers now. The posting writes the links before the voucher, so
--   the reference is checked at the commit;
-- - a cash voucher posted into a ledger (it has a link row) is held as a posted sales document
--   is: its header and lines are neither changed nor deleted, nor are lines added, except by the
--   owner of the tables.

DELETE FROM BlagajnaFinancijsko v
 WHERE NOT EXISTS (SELECT 1 FROM FinancijskoZaglavlja z WHERE z.ID = v.FinancijskoZaglavljeID);
DELETE FROM BlagajnaNeprofitno v
 WHERE NOT EXISTS (SELECT 1 FROM NeprofitnoZaglavlja z WHERE z.ID = v.NeprofitnoZaglavljeID);
SELECT ledger_dodaj_vezu('BlagajnaFinancijsko', 'BlagajnaFinancijsko_Zaglavlje_fk',
                         'FOREIGN KEY (FinancijskoZaglavljeID) REFERENCES FinancijskoZaglavlja (ID) '
                         'ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED');
SELECT ledger_dodaj_vezu('BlagajnaNeprofitno', 'BlagajnaNeprofitno_Zaglavlje_fk',
                         'FOREIGN KEY (NeprofitnoZaglavljeID) REFERENCES NeprofitnoZaglavlja (ID) '
                         'ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED');
CREATE INDEX IF NOT EXISTS BlagajnaFinancijsko_FinancijskoZaglavlje ON BlagajnaFinancijsko (FinancijskoZaglavljeID);
CREATE INDEX IF NOT EXISTS BlagajnaNeprofitno_Zaglavlje ON BlagajnaNeprofitno (BlagajnaZaglavljeID);
CREATE INDEX IF NOT EXISTS BlagajnaNeprofitno_NeprofitnoZaglavlje ON BlagajnaNeprofitno (NeprofitnoZaglavljeID);

-- The ledger a cash voucher is posted into ("financijsko", "neprofitno"), none when it is not.
CREATE OR REPLACE FUNCTION BlagajnaProknjizenaU(zaglavlje uuid) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM BlagajnaFinancijsko v WHERE v.BlagajnaZaglavljeID = zaglavlje)
                THEN 'financijsko'
                WHEN EXISTS (SELECT 1 FROM BlagajnaNeprofitno v WHERE v.BlagajnaZaglavljeID = zaglavlje)
                THEN 'neprofitno' END
$$;

CREATE OR REPLACE FUNCTION BlagajnaZaglavlja_proknjizena() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    knjiga text;
BEGIN
    IF TG_OP = 'UPDATE'
       AND (to_jsonb(NEW) - 'napomena' - 'godina' - 'updatetime' - 'updateuser')
           IS NOT DISTINCT FROM (to_jsonb(OLD) - 'napomena' - 'godina' - 'updatetime' - 'updateuser') THEN
        RETURN NEW;
    END IF;
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    knjiga := BlagajnaProknjizenaU(OLD.ID);
    IF knjiga IS NOT NULL THEN
        RAISE EXCEPTION 'Dokument se ne može % jer je proknjižen u % knjigovodstvo.',
            CASE TG_OP WHEN 'DELETE' THEN 'obrisati' ELSE 'mijenjati' END, knjiga USING ERRCODE = 'P0001';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS BlagajnaZaglavlja_proknjizena ON BlagajnaZaglavlja;
CREATE TRIGGER BlagajnaZaglavlja_proknjizena BEFORE UPDATE OR DELETE ON BlagajnaZaglavlja
    FOR EACH ROW EXECUTE FUNCTION BlagajnaZaglavlja_proknjizena();

CREATE OR REPLACE FUNCTION BlagajnaStavke_proknjizene() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    zaglavlje uuid;
    knjiga text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        knjiga := BlagajnaProknjizenaU(zaglavlje);
        IF knjiga IS NOT NULL THEN
            RAISE EXCEPTION 'Dokument se ne može mijenjati jer je proknjižen u % knjigovodstvo.', knjiga
                USING ERRCODE = 'P0001';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS BlagajnaStavke_proknjizene ON BlagajnaStavke;
CREATE TRIGGER BlagajnaStavke_proknjizene BEFORE INSERT OR UPDATE OR DELETE ON BlagajnaStavke
    FOR EACH ROW EXECUTE FUNCTION BlagajnaStavke_proknjizene();
