-- Judges again the closed documents this transaction moved on to invoiced, processed or generated
-- (`IzlasciZakljucanih`) among the given sources, or linked to one of the given derived headers:
-- one that still has that letter keeps it only with a document made from it
-- (`IzvedenIzZakljucanog`), else the move is refused. Asked at the commit for a moved document,
-- and at once when a link naming it, or a line or header of a document made from it, changes or
-- goes: the check asked at once instead of at the commit still sees the document taken back.
CREATE OR REPLACE FUNCTION welmo_putevi.ProvjeriIzlaskeZakljucanih(izvori uuid[], izvedeni uuid[])
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    broj integer;
    sada text;
BEGIN
    SELECT z.Broj, s.Oznaka::text INTO broj, sada
      FROM welmo_putevi.IzlasciZakljucanih o
      JOIN public.FakturiranjeZaglavlja z ON z.ID = o.Kljuc
      JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
     WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
       AND (o.Kljuc = ANY (izvori)
            OR EXISTS (SELECT 1 FROM public.FakturiranjeVeze v
                        WHERE v.NaTemeljuID = o.Kljuc AND v.RacunID = ANY (izvedeni))
            OR EXISTS (SELECT 1 FROM public.FakturiranjeRacuniOtpremnice r
                        WHERE r.OtpremnicaID = o.Kljuc AND r.RacunID = ANY (izvedeni))
            OR EXISTS (SELECT 1 FROM public.ProizvodnjaZapisniciIzdatniceVeze p
                        WHERE p.ZapisnikID = o.Kljuc AND p.IzdatnicaID = ANY (izvedeni)))
       AND s.Oznaka::text IN ('F', 'O', 'A')
       AND NOT welmo_putevi.IzvedenIzZakljucanog(o.Kljuc)
     LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Zaključeni dokument broj % ne može postati %: iz njega nije izrađen dokument sa stavkama njegove robe.',
            coalesce(broj::text, '-'),
            CASE sada WHEN 'F' THEN 'fakturiran' WHEN 'O' THEN 'obrađen' ELSE 'automatski generiran' END;
    END IF;
END
$$;
