-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaKreditori (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Adresa citext,
    Mjesto citext,
    PostaID uuid,
    Telefon citext,
    Telefax citext,
    EMail citext,
    ZiroRacun citext,
    SifraOpisaPlacanja citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaKreditori ADD CONSTRAINT placakreditori_pkey PRIMARY KEY (id);
CREATE TRIGGER placakreditori_revizija BEFORE INSERT OR UPDATE ON public.placakreditori FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
