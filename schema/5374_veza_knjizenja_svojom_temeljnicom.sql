-- A closed document is posted only by its own posting: a program user writes a posting link only
-- to a voucher the same transaction wrote (trgFakturiranjeVezaSvojomTemeljnicom), so that a link
-- to an old voucher committed ahead proves nothing when a later transaction marks the document
-- posted; and the voucher a link names carries at least one item (`welmo_putevi.KnjizenjeDokumenta`).

\i putevi/knjizenjedokumenta.sql
REVOKE ALL ON FUNCTION welmo_putevi.KnjizenjeDokumenta(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.KnjizenjeDokumenta(uuid) TO PUBLIC;

\i putevi/temeljnicatransakcije.sql
REVOKE ALL ON FUNCTION welmo_putevi.TemeljnicaTransakcije(uuid, boolean) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.TemeljnicaTransakcije(uuid, boolean) TO PUBLIC;
\i knjizenje/trgfakturiranjevezasvojomtemeljnicom.sql

DROP TRIGGER IF EXISTS FakturiranjeFinancijsko_svojom_temeljnicom ON FakturiranjeFinancijsko;
CREATE CONSTRAINT TRIGGER FakturiranjeFinancijsko_svojom_temeljnicom
    AFTER INSERT OR UPDATE OF FakturiranjeZaglavljeID, FinancijskoZaglavljeID ON FakturiranjeFinancijsko
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeVezaSvojomTemeljnicom();
DROP TRIGGER IF EXISTS FakturiranjeNeprofitno_svojom_temeljnicom ON FakturiranjeNeprofitno;
CREATE CONSTRAINT TRIGGER FakturiranjeNeprofitno_svojom_temeljnicom
    AFTER INSERT OR UPDATE OF FakturiranjeZaglavljeID, NeprofitnoZaglavljeID ON FakturiranjeNeprofitno
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeVezaSvojomTemeljnicom();
