-- A row of the e-mail log, the only way a program user writes it: the sender and the moments are
-- the server's, and no program user changes or deletes a row.
CREATE OR REPLACE FUNCTION UpisiSlanjeMaila(radnaorganizacija uuid, primatelj text, poruka text,
                                            privitak text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    INSERT INTO public.EvidencijaSlanjaMailova (RadnaOrganizacijaID, EmailPrimatelja, DatumVrijemeSlanja, Poruka,
                                                LokacijaINazivPrivitka, InsertUser, InsertTime)
    VALUES (radnaorganizacija, primatelj, localtimestamp, poruka, privitak, session_user, localtimestamp)
$$;
REVOKE ALL ON FUNCTION UpisiSlanjeMaila(uuid, text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION UpisiSlanjeMaila(uuid, text, text, text) TO welmo_program;
