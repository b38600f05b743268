-- The hold on sales and stock documents (headers, lines, line attributes) against the users
-- `DrzanjeDokumenata` names. A user who works only in modules that never write them writes none.
-- A cashier changes or deletes a header, and writes a line, only of a document the till books
-- (`DokumentBlagajne`), and moves another document only to invoiced ("F", the receipt made from
-- documents), and only a document of an entity his tills sell for. A new header (and a new
-- header changed again) is checked as his transaction commits (`ZapisiNoviDokumentBlagajnika`,
-- `NoviDokumentBlagajnika`): the till's runs make documents of the kinds their settings name, or
-- open their paths for the others they make. An invoice, a goods-received
-- note or any other module's document already written stays with the users of that module. It
-- fires after the documents' own holds, whose refusals say more. It holds the rows an UPDATE or a
-- DELETE changes; what an INSERT writes is held once for the whole statement
-- (`DrziNoveDokumenteBlagajnika`).
CREATE OR REPLACE FUNCTION welmo_putevi.DrziDokumenteBlagajnika() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    drzanje text := welmo_putevi.DrzanjeDokumenata();
    redak record;
    zaglavlje uuid;
    d record;
    metapodaci text[] := ARRAY['statusknjizenjaid', 'updatetime', 'updateuser', 'updateserver'];
BEGIN
    IF drzanje = 'bez prava' THEN
        -- Two runs a user who may only open or look at a documents module starts from its
        -- document forms, each with its own general right, open their paths for just what they
        -- change: the recalculation for corrected selling prices the lines' prices
        -- (`StupciPuteva`), the status control a header's status cleared out of the closed
        -- letters. A line changes on the prices' path only when its document's key opened it
        -- (the documents the recalculation selects), its prices hang together as the
        -- recalculation writes them (`CijeneStavkeSuvisle`) and are the ones it derives from the
        -- price lists, rebates and the goods item's tax (`CijenePreracuna`). A user with no right of such a module
        -- reaches neither form.
        IF TG_OP = 'UPDATE'
           AND EXISTS (SELECT 1 FROM public.PravaModuli pm
                         JOIN public.sysusers u ON u.uid = pm.UserID
                         JOIN public.Moduli m ON m.ID = pm.ModulID
                         JOIN welmo_putevi.ModuliDokumenata md ON md.Modul = m.Naziv
                        WHERE u.login = session_user AND 1 IN (pm.Pristup, pm.Pregled))
           AND ((welmo_putevi.StupciOtvoreni(TG_TABLE_NAME, to_jsonb(OLD), to_jsonb(NEW),
                                             ARRAY(SELECT k FROM jsonb_object_keys(to_jsonb(NEW)) k
                                                   WHERE k NOT IN ('updatetime', 'updateuser', 'updateserver')))
                 AND (TG_TABLE_NAME <> 'fakturiranjestavke'
                      OR (welmo_putevi.PutOtvoren('preracun_zbog_korekcije', (to_jsonb(OLD) ->> 'zaglavljeid')::uuid)
                          AND welmo_putevi.CijeneStavkeSuvisle(to_jsonb(OLD), to_jsonb(NEW))
                          AND welmo_putevi.CijenePreracuna(to_jsonb(OLD), to_jsonb(NEW)))))
                OR (TG_TABLE_NAME = 'fakturiranjezaglavlja'
                    AND welmo_putevi.PutOtvoren('status_dokumenta', (to_jsonb(NEW) ->> 'id')::uuid)
                    AND to_jsonb(NEW) - metapodaci = to_jsonb(OLD) - metapodaci
                    AND NOT EXISTS (SELECT 1 FROM public.StatusiKnjizenja s
                                     WHERE s.ID = (to_jsonb(NEW) ->> 'statusknjizenjaid')::uuid
                                       AND s.Oznaka IN ('Z', 'K', 'O', 'F', 'A')))) THEN
            -- The change is stamped here, whatever the run sent: the session's login, its time and
            -- this installation's server.
            NEW := jsonb_populate_record(NEW, jsonb_build_object(
                       'updateuser', session_user::text, 'updatetime', localtimestamp,
                       'updateserver', (SELECT p.Naziv FROM public.PostavkeServer p ORDER BY p.Naziv LIMIT 1)));
            RETURN NEW;
        END IF;
        RAISE EXCEPTION 'Dokumente prodaje i skladišta piše samo korisnik s pravom njihova modula.'
            USING ERRCODE = '42501';
    END IF;
    IF drzanje IS DISTINCT FROM 'blagajnik' THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_TABLE_NAME = 'fakturiranjezaglavlja' AND TG_OP = 'UPDATE'
       AND to_jsonb(NEW) - metapodaci = to_jsonb(OLD) - metapodaci
       AND EXISTS (SELECT 1 FROM public.StatusiKnjizenja s WHERE s.ID = (to_jsonb(NEW) ->> 'statusknjizenjaid')::uuid AND s.Oznaka = 'F')
       AND EXISTS (SELECT 1 FROM public.POSBlagajnaBlagajne b
                    WHERE b.RadnaOrganizacijaID IS NULL
                       OR b.RadnaOrganizacijaID = (to_jsonb(NEW) ->> 'radnaorganizacijaid')::uuid) THEN
        RETURN NEW;
    END IF;
    FOR redak IN SELECT r.j FROM (VALUES (CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END),
                                         (CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END)) r(j)
                  WHERE r.j IS NOT NULL LOOP
        IF TG_TABLE_NAME = 'fakturiranjezaglavlja' THEN
            zaglavlje := (redak.j ->> 'id')::uuid;
            IF welmo_putevi.DokumentBlagajne((redak.j ->> 'radnaorganizacijaid')::uuid,
                                             (redak.j ->> 'dokumentfakturiranjaid')::uuid, zaglavlje) THEN
                CONTINUE;
            END IF;
        ELSE
            zaglavlje := CASE TG_TABLE_NAME
                             WHEN 'fakturiranjestavke' THEN (redak.j ->> 'zaglavljeid')::uuid
                             ELSE (SELECT s.ZaglavljeID FROM public.FakturiranjeStavke s
                                    WHERE s.ID = (redak.j ->> 'stavkaid')::uuid)
                         END;
            SELECT z.RadnaOrganizacijaID, z.DokumentFakturiranjaID,
                   s.Oznaka IN ('Z', 'K', 'O', 'F', 'A') AS zakljucen INTO d
              FROM public.FakturiranjeZaglavlja z
              LEFT JOIN public.StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID
             WHERE z.ID = zaglavlje;
            -- A closed document's lines are held by its own hold, which lets only the paths
            -- that may name it write them.
            IF coalesce(d.zakljucen, false)
               OR welmo_putevi.DokumentBlagajne(d.RadnaOrganizacijaID, d.DokumentFakturiranjaID, zaglavlje) THEN
                CONTINUE;
            END IF;
        END IF;
        RAISE EXCEPTION 'Blagajna mijenja samo dokumente koje sama knjiži (vrste iz postavki blagajne). '
                        'Ostale dokumente prodaje i skladišta mijenja korisnik s pravom njihova modula.'
            USING ERRCODE = '42501';
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
