-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaStatusiDjelatnika (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    RadNaOdredjeno kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaStatusiDjelatnika ADD CONSTRAINT kadrovskastatusidjelatnika_pkey PRIMARY KEY (id);
CREATE TRIGGER kadrovskastatusidjelatnika_revizija BEFORE INSERT OR UPDATE ON public.kadrovskastatusidjelatnika FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
