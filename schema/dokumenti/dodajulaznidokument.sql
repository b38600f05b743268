-- A kind of incoming document (FakturiranjeUlazniDokumenti: the internal receipt of production, the
-- internal transfer of the till's goods) that the program's own paths need, added where the
-- database lacks it: the kinds are the administration's important data, which a clerk does not
-- write. Found by name first; an existing kind is never changed. The kind's ID.
CREATE OR REPLACE FUNCTION DodajUlazniDokument(poznaka text, pnaziv text) RETURNS uuid
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    d uuid;
BEGIN
    IF pnaziv IS NULL OR btrim(pnaziv) = '' THEN
        RAISE EXCEPTION 'Vrsta ulaznog dokumenta mora imati naziv.';
    END IF;
    -- For the work of a module: a login that holds none of its rights adds nothing.
    IF NOT public.SmijeDodatiVrstuDokumenta('fakturiranjeulaznidokumenti') THEN
        RAISE EXCEPTION 'Nemate pravo rada ni u jednom modulu.' USING ERRCODE = '42501';
    END IF;
    PERFORM pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('welmo.ulazni_dokumenti'));
    SELECT ID INTO d FROM public.FakturiranjeUlazniDokumenti WHERE Naziv = pnaziv::public.citext ORDER BY ID
     LIMIT 1;
    IF d IS NULL THEN
        INSERT INTO public.FakturiranjeUlazniDokumenti (Oznaka, Naziv) VALUES (poznaka, pnaziv) RETURNING ID INTO d;
    END IF;
    RETURN d;
END
$$;
REVOKE ALL ON FUNCTION DodajUlazniDokument(text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION DodajUlazniDokument(text, text) TO welmo_program;
