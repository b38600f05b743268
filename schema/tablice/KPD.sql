-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KPD (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sektor citext,
    Oznaka citext,
    Naziv citext,
    NeKoristiSe kwbit,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone DEFAULT now(),
    UpdateUser citext DEFAULT SESSION_USER,
    InsertServer citext DEFAULT (inet_server_addr())::text,
    UpdateServer citext DEFAULT (inet_server_addr())::text
);
ALTER TABLE KPD ADD CONSTRAINT pk_kpd PRIMARY KEY (id);
CREATE INDEX kpd_oznaka ON public.kpd USING btree (oznaka);
CREATE TRIGGER trglogupdatekpd BEFORE UPDATE ON public.kpd FOR EACH ROW EXECUTE FUNCTION fiskal_kpd_promjena();
