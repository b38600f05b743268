CREATE OR REPLACE FUNCTION ObrisiPravaKorisnika(korisnik integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    PERFORM ProvjeriPravoKorisnika();
    DELETE FROM Prava WHERE UserID = korisnik;
    DELETE FROM PravaModuli WHERE UserID = korisnik;
    PERFORM UskladiUlogeKorisnika(korisnik, NULL);
END
$$;
