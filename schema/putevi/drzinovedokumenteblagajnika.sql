-- The hold of `DrziDokumenteBlagajnika` on what one INSERT wrote (`nova`, the statement's new rows
-- of sales and stock headers, lines or line attributes), asked once for the whole statement: a user
-- who may not write those documents writes no row of them; a cashier writes lines and attributes
-- only of a closed document (whose own hold lets only the paths that may name it write them) or of
-- one the till books (`DokumentBlagajne`); his new headers are checked as his transaction commits
-- (`ZapisiNoviDokumentBlagajnika`). It fires after the rows' own holds and first of the checks
-- after the statement (`drzanjeBlagajnikaUnos`), where the row hold stood before.
CREATE OR REPLACE FUNCTION welmo_putevi.DrziNoveDokumenteBlagajnika() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    drzanje text := welmo_putevi.DrzanjeDokumenata();
    odbijen boolean;
BEGIN
    IF drzanje IS NULL OR (drzanje = 'blagajnik' AND TG_TABLE_NAME = 'fakturiranjezaglavlja') THEN
        RETURN NULL;
    END IF;
    IF drzanje = 'bez prava' THEN
        IF EXISTS (SELECT 1 FROM nova) THEN
            RAISE EXCEPTION 'Dokumente prodaje i skladišta piše samo korisnik s pravom njihova modula.'
                USING ERRCODE = '42501';
        END IF;
        RETURN NULL;
    END IF;
    IF drzanje IS DISTINCT FROM 'blagajnik' THEN
        RETURN NULL;
    END IF;
    IF TG_TABLE_NAME = 'fakturiranjestavke' THEN
        odbijen := EXISTS (
            SELECT 1 FROM (SELECT DISTINCT n.ZaglavljeID AS kljuc FROM nova n) k
              LEFT JOIN public.FakturiranjeZaglavlja z ON z.ID = k.kljuc
              LEFT JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
             WHERE NOT coalesce(s.Oznaka IN ('Z', 'K', 'O', 'F', 'A'), false)
               AND NOT coalesce(welmo_putevi.DokumentBlagajne(z.RadnaOrganizacijaID, z.DokumentFakturiranjaID,
                                                              k.kljuc), false));
    ELSE
        odbijen := EXISTS (
            SELECT 1 FROM (SELECT DISTINCT (SELECT st.ZaglavljeID FROM public.FakturiranjeStavke st
                                              WHERE st.ID = n.StavkaID) AS kljuc
                             FROM nova n) k
              LEFT JOIN public.FakturiranjeZaglavlja z ON z.ID = k.kljuc
              LEFT JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
             WHERE NOT coalesce(s.Oznaka IN ('Z', 'K', 'O', 'F', 'A'), false)
               AND NOT coalesce(welmo_putevi.DokumentBlagajne(z.RadnaOrganizacijaID, z.DokumentFakturiranjaID,
                                                              k.kljuc), false));
    END IF;
    IF odbijen THEN
        RAISE EXCEPTION 'Blagajna mijenja samo dokumente koje sama knjiži (vrste iz postavki blagajne). '
                        'Ostale dokumente prodaje i skladišta mijenja korisnik s pravom njihova modula.'
            USING ERRCODE = '42501';
    END IF;
    RETURN NULL;
END
$$;
