-- At the commit (5330): a closed document ("Z") this transaction moved on to invoiced, processed
-- or generated and that still has that letter keeps it only with a document made from it
-- (`welmo_putevi.IzvedenIzZakljucanog`). Checked at the commit, since production's generators
-- write their link after the status; a document moved on again (posted, back to closed, cleared)
-- or deleted since is judged by its own rules. The owner's maintenance is not held.
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaIzlazakZakljucanog() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    staro text;
    sada text;
    broj integer;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    SELECT s.Oznaka::text INTO staro FROM StatusiKnjizenja s WHERE s.ID = OLD.StatusKnjizenjaID;
    IF staro IS DISTINCT FROM 'Z' THEN
        RETURN NULL;
    END IF;
    SELECT s.Oznaka::text, z.Broj INTO sada, broj
      FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
     WHERE z.ID = OLD.ID;
    IF sada IS NULL OR sada NOT IN ('F', 'O', 'A') OR welmo_putevi.IzvedenIzZakljucanog(OLD.ID) THEN
        RETURN NULL;
    END IF;
    RAISE EXCEPTION 'Zaključeni dokument broj % ne može postati %: iz njega nije izrađen dokument sa stavkama njegove robe.',
        coalesce(broj::text, '-'),
        CASE sada WHEN 'F' THEN 'fakturiran' WHEN 'O' THEN 'obrađen' ELSE 'automatski generiran' END;
END $$;
