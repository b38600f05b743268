-- Whether a sales or stock document (its entity, kind and key) is one the till books: a kind the
-- tills' set-up names (every "DefDok..." column of a till of the entity), a kind offered at the
-- till (`PrikazUPOSBlagajni`), the general settings' kinds of the till's records (the approved
-- discount, final consumption by transaction account); a document the calling transaction
-- inserted; one a till's run opened its path for in it; or the sales document of a receipt whose
-- payment the transaction changes on its path. The tills' set-up, the document kinds and the
-- general settings are written only by administration and sales (ModuliTablice), never with the
-- till's right alone.
CREATE OR REPLACE FUNCTION welmo_putevi.DokumentBlagajne(ro uuid, vrsta uuid, kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT (vrsta IS NOT NULL
            AND (EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne b
                          CROSS JOIN LATERAL jsonb_each_text(to_jsonb(b)) s
                          WHERE (b.RadnaOrganizacijaID IS NULL OR b.RadnaOrganizacijaID IS NOT DISTINCT FROM ro)
                            AND starts_with(s.key, 'defdok') AND s.value = vrsta::text)
                 OR EXISTS (SELECT 1 FROM public.FakturiranjeDokumenti d
                             WHERE d.ID = vrsta AND d.PrikazUPOSBlagajni = 1)
                 OR EXISTS (SELECT 1 FROM public.PostavkeOpce p
                             WHERE vrsta IN (p.DefDokumentZapisnikOOdobrenomPopustuID,
                                             p.DefDokumentTransakcijskiID))))
        OR welmo_putevi.NovoZaglavlje(kljuc)
        OR EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = DokumentBlagajne.kljuc
                      AND o.Put IN ('knjizenje_racuna_blagajne', 'racun_iz_dokumenata', 'automatsko_zaduzenje'))
        OR EXISTS (SELECT 1 FROM public.POSBlagajnaZaglavlja r
                    WHERE r.GeneriranFakturiranjeZaglavljaID = DokumentBlagajne.kljuc
                      AND welmo_putevi.PutOtvoren('promjena_placanja_racuna', r.ID))
$$;
