-- Whether a document kind is one the till books for an entity: a kind the tills' set-up names
-- (every "DefDok..." column of a till of the entity), a kind offered at the till
-- (`PrikazUPOSBlagajni`), the general settings' kinds of the till's records (the approved
-- discount, final consumption by transaction account), with no approved-discount kind set the
-- kind its record takes by name, and a kind a partner or a contact names for his receipts on
-- document (which the till's payment takes even when the kind is not offered at the till). The tills' set-up, the document kinds and
-- the general settings are written only by administration and sales (ModuliTablice), never with
-- the till's right alone.
CREATE OR REPLACE FUNCTION welmo_putevi.VrstaBlagajne(ro uuid, vrsta uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT vrsta IS NOT NULL
           AND (EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne b
                         CROSS JOIN LATERAL jsonb_each_text(to_jsonb(b)) s
                         WHERE (b.RadnaOrganizacijaID IS NULL OR b.RadnaOrganizacijaID IS NOT DISTINCT FROM ro)
                           AND starts_with(s.key, 'defdok') AND s.value = vrsta::text)
                OR EXISTS (SELECT 1 FROM public.FakturiranjeDokumenti d
                            WHERE d.ID = vrsta AND d.PrikazUPOSBlagajni = 1)
                OR EXISTS (SELECT 1 FROM public.PostavkeOpce p
                            WHERE vrsta IN (p.DefDokumentZapisnikOOdobrenomPopustuID,
                                            p.DefDokumentTransakcijskiID))
                -- The kind a partner or a contact names for his receipts on document, which the
                -- till's payment takes even when the kind is not offered at the till.
                OR EXISTS (SELECT 1 FROM public.PoslovniPartneri pp WHERE pp.DefPOSNaDokumentDokumentID = vrsta)
                OR EXISTS (SELECT 1 FROM public.PoslovniPartneriKontakti pk
                            WHERE pk.DefPOSNaDokumentDokumentID = vrsta)
                -- With no kind of the approved-discount record set, the till's booking records it
                -- in the kind of that name (funkcije::GenerirajZapisnikOOdobrenomPopustu).
                OR (vrsta = (SELECT d.ID FROM public.FakturiranjeDokumenti d
                              WHERE d.Naziv::text = 'Zapisnik o odobrenom popustu' ORDER BY d.ID LIMIT 1)
                    AND NOT EXISTS (SELECT 1 FROM public.PostavkeOpce p
                                     WHERE p.DefDokumentZapisnikOOdobrenomPopustuID IS NOT NULL)))
$$;
