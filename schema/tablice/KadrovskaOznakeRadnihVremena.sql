-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaOznakeRadnihVremena (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaOznakeRadnihVremena ADD CONSTRAINT kadrovskaoznakeradnihvremena_pkey PRIMARY KEY (id);
CREATE TRIGGER kadrovskaoznakeradnihvremena_revizija BEFORE INSERT OR UPDATE ON public.kadrovskaoznakeradnihvremena FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
