-- A closed document ("Z") moves on to invoiced, processed or generated ("F", "O", "A") only with a
-- document made from it (`welmo_putevi.IzvedenIzZakljucanog`). The status trigger of 1517 lets the
-- move through while the run writes and records it (`welmo_putevi.IzlasciZakljucanih`, the
-- owner's); the move is judged when the transaction commits
-- (trgFakturiranjeZaglavljaIzlazakZakljucanog, a deferred trigger of the record, so that no other
-- status change queues a check) and again at once whenever, later in the transaction, a link
-- naming the document or a line or header of a document made from it changes or goes
-- (trgIzvedeniDokumentiZakljucanih), so that asking the check early (SET CONSTRAINTS) and taking
-- the document back after it keeps nothing.

CREATE TABLE IF NOT EXISTS welmo_putevi.IzlasciZakljucanih (
    Transakcija xid8 NOT NULL,
    Proces integer NOT NULL,
    Kljuc uuid NOT NULL,
    PRIMARY KEY (Transakcija, Proces, Kljuc)
);
REVOKE ALL ON welmo_putevi.IzlasciZakljucanih FROM PUBLIC;

\i putevi/izvedenizzakljucanog.sql
REVOKE ALL ON FUNCTION welmo_putevi.IzvedenIzZakljucanog(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.IzvedenIzZakljucanog(uuid) TO PUBLIC;
\i putevi/zapisiizlazakzakljucanog.sql
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiIzlazakZakljucanog(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.ZapisiIzlazakZakljucanog(uuid) TO PUBLIC;
\i putevi/izlascizakljucanihtransakcije.sql
REVOKE ALL ON FUNCTION welmo_putevi.IzlasciZakljucanihTransakcije() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.IzlasciZakljucanihTransakcije() TO PUBLIC;
\i putevi/provjeriizlaskezakljucanih.sql
REVOKE ALL ON FUNCTION welmo_putevi.ProvjeriIzlaskeZakljucanih(uuid[], uuid[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.ProvjeriIzlaskeZakljucanih(uuid[], uuid[]) TO PUBLIC;
\i dokumenti/trgfakturiranjezaglavljaizlazakzakljucanog.sql
\i dokumenti/trgizvedenidokumentizakljucanih.sql

DROP TRIGGER IF EXISTS trgFakturiranjeZaglavljaIzlazakZakljucanog ON welmo_putevi.IzlasciZakljucanih;
CREATE CONSTRAINT TRIGGER trgFakturiranjeZaglavljaIzlazakZakljucanog
    AFTER INSERT ON welmo_putevi.IzlasciZakljucanih
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION trgFakturiranjeZaglavljaIzlazakZakljucanog();

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeVeze', 'FakturiranjeRacuniOtpremnice', 'ProizvodnjaZapisniciIzdatniceVeze',
                             'FakturiranjeStavke'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$s_izvedeni_brisanje ON %1$s; '
                       'CREATE TRIGGER %1$s_izvedeni_brisanje AFTER DELETE ON %1$s REFERENCING OLD TABLE AS stara '
                       'FOR EACH STATEMENT EXECUTE FUNCTION trgIzvedeniDokumentiZakljucanih()', t);
    END LOOP;
    FOREACH t IN ARRAY ARRAY['FakturiranjeVeze', 'FakturiranjeRacuniOtpremnice', 'ProizvodnjaZapisniciIzdatniceVeze'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$s_izvedeni_izmjena ON %1$s; '
                       'CREATE TRIGGER %1$s_izvedeni_izmjena AFTER UPDATE ON %1$s REFERENCING OLD TABLE AS stara '
                       'FOR EACH STATEMENT EXECUTE FUNCTION trgIzvedeniDokumentiZakljucanih()', t);
    END LOOP;
END
$$;
DROP TRIGGER IF EXISTS FakturiranjeStavke_izvedeni_izmjena ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_izvedeni_izmjena AFTER UPDATE OF RobaID, ZaglavljeID ON FakturiranjeStavke
    FOR EACH ROW WHEN (OLD.RobaID IS DISTINCT FROM NEW.RobaID OR OLD.ZaglavljeID IS DISTINCT FROM NEW.ZaglavljeID)
    EXECUTE FUNCTION trgIzvedeniDokumentiZakljucanih();
DROP TRIGGER IF EXISTS FakturiranjeZaglavlja_izvedeni_brisanje ON FakturiranjeZaglavlja;
CREATE TRIGGER FakturiranjeZaglavlja_izvedeni_brisanje AFTER DELETE ON FakturiranjeZaglavlja
    REFERENCING OLD TABLE AS stara
    FOR EACH STATEMENT EXECUTE FUNCTION trgIzvedeniDokumentiZakljucanih();
