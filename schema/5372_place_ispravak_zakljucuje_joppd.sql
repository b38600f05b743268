-- A payroll run whose JOPPD return was filed and that was reopened for its correction is closed
-- again only by its correcting return (a correction or a supplement naming it), which the return's
-- record does itself (`PlacaPredanJOPPD`); a program user's own closing of such a run, the
-- clearing of its mark of the filed return and its deletion are refused (`PlacaObracunPredanOtvoren`).
-- The hold of 5261 on a closed run fires only while the run is closed.

\i place/placaobracunpredanotvoren.sql
DROP TRIGGER IF EXISTS PlacaObracunPredanOtvoren ON PlacaObracunParametri;
CREATE TRIGGER PlacaObracunPredanOtvoren BEFORE UPDATE OR DELETE ON PlacaObracunParametri
    FOR EACH ROW WHEN (OLD.PredanJOPPD AND NOT coalesce(OLD.PlacaObracunata = 1, false))
    EXECUTE FUNCTION PlacaObracunPredanOtvoren();
