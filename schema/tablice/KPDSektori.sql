-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KPDSektori (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    KoristiSe kwbit,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT now(),
    UpdateUser citext DEFAULT SESSION_USER,
    InsertServer citext DEFAULT (inet_server_addr())::text,
    UpdateServer citext DEFAULT (inet_server_addr())::text,
    Opis citext
);
ALTER TABLE KPDSektori ADD CONSTRAINT pk_kpdsektori PRIMARY KEY (id);
CREATE TRIGGER trglogupdatekpdsektori BEFORE UPDATE ON public.kpdsektori FOR EACH ROW EXECUTE FUNCTION fiskal_kpd_promjena();
