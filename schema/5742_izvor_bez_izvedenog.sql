-- A document made from another that it moved on to invoiced, processed or generated ("F", "O", "A":
-- an invoice of a delivery note, the sale of a reservation, a production record's issue note) is
-- not deleted later, nor its link, while that source keeps the status with no other document made
-- from it: the source would stay invoiced with nothing invoiced from it, and no invoice could be
-- made from it again. The deletion is judged at the commit (a run may write the draft anew in the
-- same transaction); the status control clears the source's status first.
CREATE TABLE IF NOT EXISTS welmo_putevi.IzvoriObrisanihIzvedenih (
    Transakcija xid8 NOT NULL,
    Proces integer NOT NULL,
    Kljuc uuid NOT NULL,
    PRIMARY KEY (Transakcija, Proces, Kljuc)
);
REVOKE ALL ON welmo_putevi.IzvoriObrisanihIzvedenih FROM PUBLIC;

\i putevi/zapisiizvoreobrisanihizvedenih.sql
REVOKE ALL ON FUNCTION welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(uuid[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(uuid[]) TO PUBLIC;
\i dokumenti/trgizvorbezizvedenog.sql
\i dokumenti/trgizvorobrisanogizvedenog.sql

DROP TRIGGER IF EXISTS trgIzvorObrisanogIzvedenog ON welmo_putevi.IzvoriObrisanihIzvedenih;
CREATE CONSTRAINT TRIGGER trgIzvorObrisanogIzvedenog
    AFTER INSERT ON welmo_putevi.IzvoriObrisanihIzvedenih
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION trgIzvorObrisanogIzvedenog();

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeVeze', 'FakturiranjeRacuniOtpremnice', 'ProizvodnjaZapisniciIzdatniceVeze'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$s_izvor_bez_izvedenog ON %1$s; '
                       'CREATE TRIGGER %1$s_izvor_bez_izvedenog AFTER DELETE ON %1$s REFERENCING OLD TABLE AS stara '
                       'FOR EACH STATEMENT EXECUTE FUNCTION trgIzvorBezIzvedenog()', t);
    END LOOP;
END
$$;
