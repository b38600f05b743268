-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaBenificiraniStaz (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sifra citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaBenificiraniStaz ADD CONSTRAINT kadrovskabenificiranistaz_pkey PRIMARY KEY (id);
CREATE TRIGGER kadrovskabenificiranistaz_revizija BEFORE INSERT OR UPDATE ON public.kadrovskabenificiranistaz FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
