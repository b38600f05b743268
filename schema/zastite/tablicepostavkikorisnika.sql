-- The per-user settings tables, in the order a new user gets a row in each: one row per user,
-- made and removed with the user.
CREATE OR REPLACE FUNCTION TablicePostavkiKorisnika() RETURNS text[]
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT ARRAY['postavke', 'blagajnapostavke', 'posblagajnapostavke', 'fakturiranjepostavke',
                 'financijskopostavke', 'kamatepostavke', 'neprofitnopostavke', 'obrtnicipostavke',
                 'placapostavke', 'skladisnopostavke', 'proizvodnjapostavke', 'nabavapostavke']
$$;
