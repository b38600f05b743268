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
    -- The records go through the owner's ObrisiNabavneUdjele (no program user writes them), which
    -- takes those of lines gone or written by this transaction: a line still there is written here
    -- first, in the user's own rights and past its document's holds.
    UPDATE FakturiranjeStavke s SET StanjeNabavno = s.StanjeNabavno WHERE s.ID = ANY (p_stavke);
    PERFORM ObrisiNabavneUdjele(p_stavke);
END $$;
