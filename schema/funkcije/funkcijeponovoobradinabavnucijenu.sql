-- Costs an issue line afresh: what it consumed before goes back first, its uncosted rest is
-- cleared, then it is costed as a new line. One statement, all or nothing.
CREATE OR REPLACE FUNCTION FunkcijePonovoObradiNabavnuCijenu(p_izlaz uuid, p_roba uuid, p_pj uuid,
                                                             p_kolicina numeric)
    RETURNS double precision
    LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM FunkcijeVratiNabavnuCijenu(ARRAY[p_izlaz]);
    UPDATE FakturiranjeStavke SET StanjeNabavno = 0 WHERE ID = p_izlaz AND coalesce(StanjeNabavno, 0) <> 0;
    RETURN FunkcijeObradiNabavnuCijenu(p_izlaz, p_roba, p_pj, p_kolicina);
END $$;
