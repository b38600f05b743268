-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaRadnaVremena (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    SkracenoRadnoVrijeme kwbit,
    OznakaRadnogVremenaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaRadnaVremena ADD CONSTRAINT kadrovskaradnavremena_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaRadnaVremena ADD CONSTRAINT kadrovskaradnavremena_oznakaradnogvremenaid_fkey FOREIGN KEY (oznakaradnogvremenaid) REFERENCES kadrovskaoznakeradnihvremena(id);
CREATE TRIGGER kadrovskaradnavremena_revizija BEFORE INSERT OR UPDATE ON public.kadrovskaradnavremena FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
