-- A closed document ("Z") moves to posted ("K") only with its own posting: a link naming it, whose
-- voucher the transaction inserted when the transaction wrote the link too
-- (`welmo_putevi.KnjizenjeDokumenta`); a voucher inserted beside it no longer passes
-- (trgFakturiranjeZaglavljaStatusZakljucanog). A filed payroll run's deductions and loan
-- instalments (`PlacaObustavePrometna`, `PlacaKreditiPrometna`), which its payment orders and the
-- loans' balances read, are held with its other rows (`PlacaRedoviObracunaPredani`, 5261). An
-- issued till receipt's change of payment takes no method below zero (trgPOSRacunIzdan), and moves
-- no more of its day document's payment split than the receipt was paid with (the question
-- `welmo_putevi.PomakPlacanjaOtvoren` that bounded it was dropped by 5341, once the owner's routine
-- alone moves the split).

\i putevi/knjizenjedokumenta.sql
REVOKE ALL ON FUNCTION welmo_putevi.KnjizenjeDokumenta(uuid) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.KnjizenjeDokumenta(uuid) TO PUBLIC;

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PlacaObustavePrometna', 'PlacaKreditiPrometna'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$s_predan_unos ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_unos AFTER INSERT ON %1$s REFERENCING NEW TABLE AS nova '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani(); '
                       'DROP TRIGGER IF EXISTS %1$s_predan_izmjena ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_izmjena AFTER UPDATE ON %1$s '
                       'REFERENCING OLD TABLE AS stara NEW TABLE AS nova '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani(); '
                       'DROP TRIGGER IF EXISTS %1$s_predan_brisanje ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_brisanje AFTER DELETE ON %1$s REFERENCING OLD TABLE AS stara '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani()', t);
    END LOOP;
END
$$;
