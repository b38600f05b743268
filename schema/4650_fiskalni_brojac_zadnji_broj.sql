-- The highest fiscal number of a counter, read under the counter's lock in one call: the
-- transaction-scoped lock is taken first and the number read by a statement of its own, whose
-- snapshot (at read committed) is taken once the lock is held, so it sees the number that the
-- lock's previous holder committed. A single statement that took the lock in its own text
-- would read with the snapshot of its start, before the wait, and could hand out that number
-- again. The caller names the lock's key, spelt as every other path that numbers the counter
-- spells it.
CREATE OR REPLACE FUNCTION FiskalniBrojacZadnjiBroj(p_kljuc text, p_ro uuid, p_dok uuid, p_pj uuid,
                                                    p_godina integer, p_zakljucen integer)
    RETURNS integer
    LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    n integer;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended(p_kljuc, 0));
    SELECT COALESCE(MAX(FiskalniBroj), 0) INTO n FROM FakturiranjeZaglavlja
     WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok AND PoslovnaJedinicaID = p_pj
       AND EXTRACT(YEAR FROM DatumIzdavanja) = p_godina AND COALESCE(Zakljucen, 0) = p_zakljucen;
    RETURN n;
END $$;
