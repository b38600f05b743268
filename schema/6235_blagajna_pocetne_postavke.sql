-- A new user's settings of the main cash desk carry the posting rules of the shipped chart, so that
-- the cash desk of a new installation posts into the general ledger with nothing typed first.
\i blagajna/blagajnapostavke_pocetne.sql

DROP TRIGGER IF EXISTS BlagajnaPostavke_pocetne ON BlagajnaPostavke;
CREATE TRIGGER BlagajnaPostavke_pocetne BEFORE INSERT ON BlagajnaPostavke
    FOR EACH ROW EXECUTE FUNCTION BlagajnaPostavke_pocetne();
