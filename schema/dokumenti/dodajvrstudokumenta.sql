-- A document kind (FakturiranjeDokumenti) the program's own paths need and a new installation
-- ships, added where the database lacks it, together with its class (FakturiranjeKlaseDokumenata)
-- when that is missing as well: the kinds are the administration's important data, which a clerk
-- does not write, while a document of such a kind he saves must still find it. Found by name
-- first; an existing class or kind is never changed, whatever the call names. The kind's ID.
CREATE OR REPLACE FUNCTION DodajVrstuDokumenta(pnaziv text, poznaka text, pklasa text, pskladisno integer,
                                               pnabava integer, pprodaja integer, pproizvodnja integer,
                                               pulazni integer, pizlazni integer, pdugovni integer,
                                               ppotrazni integer, ppozitivan integer) RETURNS uuid
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    k uuid;
    d uuid;
BEGIN
    IF pnaziv IS NULL OR btrim(pnaziv) = '' OR pklasa IS NULL OR btrim(pklasa) = '' THEN
        RAISE EXCEPTION 'Vrsta dokumenta i njezina klasa moraju imati naziv.';
    END IF;
    -- Two workstations that add the same kind at once add it once.
    -- For the work of a module: a login that holds none of its rights adds nothing.
    IF NOT public.SmijeDodatiVrstuDokumenta('fakturiranjedokumenti') THEN
        RAISE EXCEPTION 'Nemate pravo rada ni u jednom modulu.' USING ERRCODE = '42501';
    END IF;
    PERFORM pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('welmo.vrste_dokumenata'));
    SELECT ID INTO d FROM public.FakturiranjeDokumenti WHERE Naziv = pnaziv::public.citext ORDER BY ID LIMIT 1;
    IF d IS NOT NULL THEN
        RETURN d;
    END IF;
    SELECT ID INTO k FROM public.FakturiranjeKlaseDokumenata WHERE Naziv = pklasa::public.citext ORDER BY ID
     LIMIT 1;
    IF k IS NULL THEN
        INSERT INTO public.FakturiranjeKlaseDokumenata (ID, Naziv, Skladisno, Nabava, Prodaja, Proizvodnja)
        VALUES (gen_random_uuid(), pklasa, (COALESCE(pskladisno, 0) <> 0)::int, (COALESCE(pnabava, 0) <> 0)::int,
                (COALESCE(pprodaja, 0) <> 0)::int, (COALESCE(pproizvodnja, 0) <> 0)::int)
        RETURNING ID INTO k;
    END IF;
    -- Stamped with the login of the clerk it was added for.
    INSERT INTO public.FakturiranjeDokumenti (ID, Naziv, Oznaka, KlasaID, Ulazni, Izlazni, Dugovni, Potrazni,
                                              Pozitivan, InsertUser, UpdateUser)
    VALUES (gen_random_uuid(), pnaziv, poznaka, k, (COALESCE(pulazni, 0) <> 0)::int, (COALESCE(pizlazni, 0) <> 0)::int,
            (COALESCE(pdugovni, 0) <> 0)::int, (COALESCE(ppotrazni, 0) <> 0)::int, (COALESCE(ppozitivan, 0) <> 0)::int,
            session_user, session_user)
    RETURNING ID INTO d;
    RETURN d;
END
$$;
REVOKE ALL ON FUNCTION DodajVrstuDokumenta(text, text, text, integer, integer, integer, integer, integer,
                                           integer, integer, integer, integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION DodajVrstuDokumenta(text, text, text, integer, integer, integer, integer, integer,
                                              integer, integer, integer, integer) TO welmo_program;
