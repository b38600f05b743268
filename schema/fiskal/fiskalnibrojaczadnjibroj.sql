-- Under the lock: the transaction-scoped lock first, then the read by a statement of its own,
-- whose snapshot is taken once the lock is held.
CREATE OR REPLACE FUNCTION FiskalniBrojacZadnjiBroj(p_kljuc text, p_ro uuid, p_dok uuid, p_pj uuid,
                                                    p_godina integer, p_zakljucen integer)
    RETURNS integer
    LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended(p_kljuc, 0));
    RETURN FiskalniBrojZadnji(p_ro, p_dok, p_pj, p_godina, p_zakljucen);
END $$;
