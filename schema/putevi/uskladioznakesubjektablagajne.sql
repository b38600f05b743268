-- The two marks of the entity that the till's start keeps in step with the data (5810): "U sustavu
-- PDV-a" as the entity's VAT period of the day gives it (none: the mark stays as it is), and "Kod
-- prikaza stanja zaliha uzmi u obzir i prethodnu godinu" on while the unit has no opening stock
-- document for the day's year. A cashier may not write the entity, so the till's start asks this
-- routine, which takes its values from the data alone, under the till's access right; it answers
-- which of the two it changed ('P' the VAT mark, 'S' the stock mark), empty when none.
CREATE OR REPLACE FUNCTION welmo_putevi.UskladiOznakeSubjektaBlagajne(ro uuid, pj uuid, dan date)
    RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    pdv text;
    spremljenPdv integer;
    stanje integer;
    temeljnica boolean;
    promjene text := '';
BEGIN
    IF NOT welmo_putevi.SmijeNaPut('start_blagajne') THEN
        RAISE EXCEPTION 'Nemate pravo pokretanja POS blagajne.' USING ERRCODE = 'WP001';
    END IF;
    SELECT o.USustavuPDVa::integer, coalesce(o.RobnoStanjeIZaPrethodnuGodinu::integer, 0)
      INTO spremljenPdv, stanje FROM public.RadneOrganizacije o WHERE o.ID = ro FOR UPDATE;
    IF NOT FOUND THEN
        RETURN promjene;
    END IF;
    SELECT coalesce(p.USustavuPDVa::text, '0') INTO pdv FROM public.RadneOrganizacijePravnostIPDV p
     WHERE p.RadnaOrganizacijaID = ro AND p.OdDatuma <= dan AND (p.DoDatuma IS NULL OR p.DoDatuma >= dan)
     ORDER BY p.OdDatuma LIMIT 1;
    pdv := coalesce(pdv, spremljenPdv::text, '0');
    IF spremljenPdv IS NULL OR spremljenPdv::text <> (CASE WHEN pdv = '1' THEN '1' ELSE '0' END) THEN
        UPDATE public.RadneOrganizacije SET USustavuPDVa = (CASE WHEN pdv = '1' THEN 1 ELSE 0 END)
         WHERE ID = ro;
        promjene := promjene || 'P';
    END IF;
    temeljnica := EXISTS (SELECT 1 FROM public.FakturiranjeZaglavlja z
                            JOIN public.FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
                           WHERE z.RadnaOrganizacijaID = ro AND z.PoslovnaJedinicaID = pj
                             AND z.Godina = extract(year FROM dan)::integer
                             AND d.Naziv = 'Temeljnica početnog stanja');
    IF (stanje <> 0) = temeljnica THEN
        UPDATE public.RadneOrganizacije SET RobnoStanjeIZaPrethodnuGodinu = (CASE WHEN temeljnica THEN 0 ELSE 1 END)
         WHERE ID = ro;
        promjene := promjene || 'S';
    END IF;
    RETURN promjene;
END
$$;
REVOKE ALL ON FUNCTION welmo_putevi.UskladiOznakeSubjektaBlagajne(uuid, uuid, date) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.UskladiOznakeSubjektaBlagajne(uuid, uuid, date) TO PUBLIC;
