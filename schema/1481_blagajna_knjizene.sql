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

\i blagajna/blagajnaproknjizenau.sql

\i blagajna/blagajnazaglavlja_proknjizena.sql
DROP TRIGGER IF EXISTS BlagajnaZaglavlja_proknjizena ON BlagajnaZaglavlja;
CREATE TRIGGER BlagajnaZaglavlja_proknjizena BEFORE UPDATE OR DELETE ON BlagajnaZaglavlja
    FOR EACH ROW EXECUTE FUNCTION BlagajnaZaglavlja_proknjizena();

\i blagajna/blagajnastavke_proknjizene.sql
DROP TRIGGER IF EXISTS BlagajnaStavke_proknjizene ON BlagajnaStavke;
CREATE TRIGGER BlagajnaStavke_proknjizene BEFORE INSERT OR UPDATE OR DELETE ON BlagajnaStavke
    FOR EACH ROW EXECUTE FUNCTION BlagajnaStavke_proknjizene();
