-- Whether a new header is the storno the till writes of a document it takes over into a receipt:
-- linked to its source (`FakturiranjeVeze`), a document written before this transaction of the
-- same kind and entity, an entity the tills sell for, the source's only storno of its kind, and
-- its lines taking back every goods item's outgoing quantities of the source (the incoming ones
-- copied as they stand).
CREATE OR REPLACE FUNCTION welmo_putevi.StornoPreuzetogDokumenta(kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (
        SELECT 1 FROM public.FakturiranjeVeze v
          JOIN public.FakturiranjeZaglavlja n ON n.ID = v.RacunID
          JOIN public.FakturiranjeZaglavlja s ON s.ID = v.NaTemeljuID
         WHERE v.RacunID = StornoPreuzetogDokumenta.kljuc AND s.ID <> n.ID
           AND NOT welmo_putevi.NovoZaglavlje(s.ID)
           AND s.DokumentFakturiranjaID = n.DokumentFakturiranjaID
           AND s.RadnaOrganizacijaID = n.RadnaOrganizacijaID
           AND EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne b
                        WHERE b.RadnaOrganizacijaID IS NULL OR b.RadnaOrganizacijaID = s.RadnaOrganizacijaID)
           AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeVeze w
                             JOIN public.FakturiranjeZaglavlja o ON o.ID = w.RacunID
                            WHERE w.NaTemeljuID = s.ID AND o.ID <> n.ID
                              AND o.DokumentFakturiranjaID = s.DokumentFakturiranjaID)
           AND NOT EXISTS (SELECT 1 FROM public.FakturiranjeStavke l
                            WHERE l.ZaglavljeID IN (s.ID, n.ID)
                            GROUP BY l.RobaID
                           HAVING sum(CASE WHEN l.ZaglavljeID = n.ID THEN 1 ELSE -1 END
                                      * coalesce(l.UlaznaKolicina, 0)) <> 0
                               OR sum(coalesce(l.IzlaznaKolicina, 0)) <> 0))
$$;
