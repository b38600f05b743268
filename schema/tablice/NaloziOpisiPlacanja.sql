-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NaloziOpisiPlacanja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Sifra citext,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE NaloziOpisiPlacanja ADD CONSTRAINT naloziopisiplacanja_pkey PRIMARY KEY (id);
CREATE TRIGGER naloziopisiplacanja_revizija BEFORE INSERT OR UPDATE ON public.naloziopisiplacanja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
