-- The hold on sales and stock documents (headers, lines, line attributes) against a user who
-- writes only with the till's right (`SamoBlagajnik`): both the old and the new row belong to a
-- document the till books (`DokumentBlagajne`). The till's routines book receipts into the day's
-- document, close it, make receipts from documents and its records as the cashier; an invoice,
-- a goods-received note or any other module's document stays with the users of that module.
CREATE OR REPLACE FUNCTION welmo_putevi.DrziDokumenteBlagajnika() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    redak record;
    zaglavlje uuid;
    d record;
BEGIN
    IF NOT welmo_putevi.SamoBlagajnik(TG_OP) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOR redak IN SELECT r.* FROM (VALUES (CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END),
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
            SELECT z.RadnaOrganizacijaID, z.DokumentFakturiranjaID INTO d
              FROM public.FakturiranjeZaglavlja z WHERE z.ID = zaglavlje;
            IF welmo_putevi.DokumentBlagajne(d.RadnaOrganizacijaID, d.DokumentFakturiranjaID, zaglavlje) THEN
                CONTINUE;
            END IF;
        END IF;
        RAISE EXCEPTION 'Blagajna upisuje samo dokumente koje sama knjiži (vrste iz postavki blagajne). '
                        'Ostale dokumente prodaje i skladišta upisuje korisnik s pravom njihova modula.'
            USING ERRCODE = '42501';
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
