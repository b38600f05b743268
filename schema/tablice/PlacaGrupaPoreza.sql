-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaGrupaPoreza (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    VrstaDohotkaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaGrupaPoreza ADD CONSTRAINT placagrupaporeza_pkey PRIMARY KEY (id);
ALTER TABLE PlacaGrupaPoreza ADD CONSTRAINT placagrupaporeza_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
CREATE TRIGGER placagrupaporeza_revizija BEFORE INSERT OR UPDATE ON public.placagrupaporeza FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
