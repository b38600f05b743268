-- The book of receipts and expenses is held to the posting period as the VAT books are (1480):
-- a row is added, changed or deleted only when the voucher of its item lies within the posting
-- period of the logged-in user's craftsmen's settings. A row gone with its deleted item is
-- judged by the item's own rules.
DROP TRIGGER IF EXISTS ObrtniciKPI_razdoblje_unos ON ObrtniciKPI;
CREATE TRIGGER ObrtniciKPI_razdoblje_unos AFTER INSERT ON ObrtniciKPI
    REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION ObrtniciKnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS ObrtniciKPI_razdoblje_brisanje ON ObrtniciKPI;
CREATE TRIGGER ObrtniciKPI_razdoblje_brisanje AFTER DELETE ON ObrtniciKPI
    REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION ObrtniciKnjigaPDV_razdoblje_skup();
DROP TRIGGER IF EXISTS ObrtniciKPI_razdoblje_izmjena ON ObrtniciKPI;
CREATE TRIGGER ObrtniciKPI_razdoblje_izmjena BEFORE UPDATE ON ObrtniciKPI
    FOR EACH ROW EXECUTE FUNCTION ObrtniciKnjigaPDV_razdoblje_izmjena();
