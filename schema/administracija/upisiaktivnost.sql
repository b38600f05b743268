-- A row of the usage log, the only way a program user writes it: the log is the owner's, read by
-- every program user and never changed or emptied by one; the moment and the login are the
-- server's (trgPregledAktivnostiUpis).
CREATE OR REPLACE FUNCTION UpisiAktivnost(radnaorganizacija text, modul text, forma text, akcija text,
                                          podatak text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    INSERT INTO public.PregledAktivnosti (ID, RadnaOrganizacija, Modul, Forma, Akcija, Podatak)
    VALUES (gen_random_uuid(), radnaorganizacija, modul, left(forma, 50), akcija, podatak)
$$;
REVOKE ALL ON FUNCTION UpisiAktivnost(text, text, text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION UpisiAktivnost(text, text, text, text, text) TO welmo_program;
