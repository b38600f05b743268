-- An issue line's costing consumes open quantities of receipt lines (FunkcijeObradiNabavnuCijenu).
-- Costing the line again, or deleting it, first gives those slices back to the receipt lines
-- they were taken from, so a receipt's open quantity stays its quantity less what the issues
-- still standing consumed.

-- Gives the slices consumed by the given issue lines back to their receipt lines and removes
-- the costing records of the lines (as issue or as receipt). The receipt lines are locked in
-- the order the costing locks them.
CREATE OR REPLACE FUNCTION FunkcijeVratiNabavnuCijenu(p_stavke uuid[])
    RETURNS void
    LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM 1
       FROM FakturiranjeStavke s
       JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
      WHERE s.ID IN (SELECT n.FakturiranjeUlazID FROM FakturiranjeNabavnaCijena n
                      WHERE n.FakturiranjeIzlazID = ANY (p_stavke))
      ORDER BY z.Datum, z.Broj, s.RedniBroj, s.ID
        FOR UPDATE OF s;
    UPDATE FakturiranjeStavke s
       SET StanjeNabavno = coalesce(s.StanjeNabavno, 0) + v.Kolicina
      FROM (SELECT n.FakturiranjeUlazID AS ID, sum(n.Kolicina) AS Kolicina
              FROM FakturiranjeNabavnaCijena n
             WHERE n.FakturiranjeIzlazID = ANY (p_stavke)
             GROUP BY n.FakturiranjeUlazID) v
     WHERE s.ID = v.ID AND v.Kolicina <> 0;
    DELETE FROM FakturiranjeNabavnaCijena
     WHERE FakturiranjeIzlazID = ANY (p_stavke) OR FakturiranjeUlazID = ANY (p_stavke);
END $$;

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

-- A deleted line gives back what it consumed, in the statement that deletes it, whichever
-- routine deletes it (a line, a whole document, a clean-up).
CREATE OR REPLACE FUNCTION VratiNabavnuCijenuObrisanihStavki() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM obrisane o
                WHERE EXISTS (SELECT 1 FROM FakturiranjeNabavnaCijena n WHERE n.FakturiranjeIzlazID = o.ID)
                   OR EXISTS (SELECT 1 FROM FakturiranjeNabavnaCijena n WHERE n.FakturiranjeUlazID = o.ID)) THEN
        PERFORM FunkcijeVratiNabavnuCijenu(ARRAY(SELECT o.ID FROM obrisane o));
    END IF;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS FakturiranjeStavke_VratiNabavnuCijenu ON FakturiranjeStavke;
CREATE TRIGGER FakturiranjeStavke_VratiNabavnuCijenu AFTER DELETE ON FakturiranjeStavke
    REFERENCING OLD TABLE AS obrisane FOR EACH STATEMENT EXECUTE FUNCTION VratiNabavnuCijenuObrisanihStavki();
