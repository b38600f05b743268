-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaRadnaMjesta (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    BrojBodova numeric(19,6),
    StrucnaSpremaID uuid,
    UredskoOznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaRadnaMjesta ADD CONSTRAINT kadrovskaradnamjesta_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaRadnaMjesta ADD CONSTRAINT kadrovskaradnamjesta_strucnaspremaid_fkey FOREIGN KEY (strucnaspremaid) REFERENCES kadrovskastrucnespreme(id);
ALTER TABLE KadrovskaRadnaMjesta ADD CONSTRAINT konacni_ea7497705a7e CHECK ((NOT (ARRAY[brojbodova] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE TRIGGER kadrovskaradnamjesta_revizija BEFORE INSERT OR UPDATE ON public.kadrovskaradnamjesta FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
