-- A closed till day stays closed: a closing marks a day (`Zakljucena` = 1), and only a user who
-- may clear a closed document's status (the rights of the status control, `status_dokumenta`)
-- reopens, corrects or deletes it by hand in the status forms. For other program users a closed
-- status row of the till (`POSBlagajnaStatusiBlagajne`) or of the cash-sales register
-- (`FakturiranjeStatusiBlagajne`) keeps every column and cannot be deleted, and a closed day takes
-- no further status row; the owner's maintenance is not held.
-- The transaction that closed the row writes the day's cash split into it (counted cash, float at
-- the start and at the end, in kuna and euro) after the mark; a repeated closing writes none.

-- The status rows a transaction of a backend closed, while it runs.
CREATE TABLE IF NOT EXISTS welmo_putevi.ZakljuceniDaniBlagajne (
    Transakcija xid8 NOT NULL,
    Tablica text NOT NULL,
    Kljuc uuid NOT NULL,
    PRIMARY KEY (Transakcija, Tablica, Kljuc)
);
REVOKE ALL ON TABLE welmo_putevi.ZakljuceniDaniBlagajne FROM PUBLIC;

\i putevi/drzizakljucendanblagajne.sql
REVOKE ALL ON FUNCTION welmo_putevi.DrziZakljucenDanBlagajne() FROM PUBLIC;

DROP TRIGGER IF EXISTS trgPOSBlagajnaStatusiBlagajneZakljucen ON POSBlagajnaStatusiBlagajne;
CREATE TRIGGER trgPOSBlagajnaStatusiBlagajneZakljucen
    BEFORE INSERT OR UPDATE OR DELETE ON POSBlagajnaStatusiBlagajne
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziZakljucenDanBlagajne();
DROP TRIGGER IF EXISTS trgFakturiranjeStatusiBlagajneZakljucen ON FakturiranjeStatusiBlagajne;
CREATE TRIGGER trgFakturiranjeStatusiBlagajneZakljucen
    BEFORE INSERT OR UPDATE OR DELETE ON FakturiranjeStatusiBlagajne
    FOR EACH ROW EXECUTE FUNCTION welmo_putevi.DrziZakljucenDanBlagajne();
