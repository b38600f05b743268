-- At the commit (5330): a closed document ("Z") this transaction moved on to invoiced, processed
-- or generated, recorded in `welmo_putevi.IzlasciZakljucanih`, keeps that letter only with a
-- document made from it (`welmo_putevi.ProvjeriIzlaskeZakljucanih`). Checked at the commit, since
-- production's generators write their link after the status; a document moved on again (posted,
-- back to closed, cleared) or deleted since is judged by its own rules. Only the recorded moves
-- are judged, so a posting of many documents queues nothing here; the owner's maintenance is not
-- held (his moves are not recorded).
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaIzlazakZakljucanog() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM welmo_putevi.ProvjeriIzlaskeZakljucanih(ARRAY[NEW.Kljuc], '{}'::uuid[]);
    RETURN NULL;
END $$;
