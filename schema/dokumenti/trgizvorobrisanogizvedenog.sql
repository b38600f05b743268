-- At the commit (5742): an invoiced, processed or generated document whose link to a document made
-- from it this transaction deleted keeps that status only with a document made from it
-- (`welmo_putevi.IzvedenIzZakljucanog`); else the deletion is refused. One that left the status
-- meanwhile (its status cleared on the status control's path) or was deleted is not held.
CREATE OR REPLACE FUNCTION trgIzvorObrisanogIzvedenog() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    broj integer;
    sada text;
BEGIN
    SELECT z.Broj, s.Oznaka::text INTO broj, sada
      FROM public.FakturiranjeZaglavlja z JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
     WHERE z.ID = NEW.Kljuc AND s.Oznaka::text IN ('F', 'O', 'A')
       AND NOT welmo_putevi.IzvedenIzZakljucanog(z.ID);
    IF FOUND THEN
        RAISE EXCEPTION 'Dokument izrađen iz dokumenta broj % ne može se obrisati: taj dokument ostao bi % bez '
                        'dokumenta izrađenog iz njega. Najprije mu poništite status.',
            coalesce(broj::text, '-'),
            CASE sada WHEN 'F' THEN 'fakturiran' WHEN 'O' THEN 'obrađen' ELSE 'automatski generiran' END
            USING ERRCODE = 'P0001';
    END IF;
    RETURN NULL;
END $$;
