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
