-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPodnositeljiInvaliditet (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaPodnositeljiInvaliditet ADD CONSTRAINT placapodnositeljiinvaliditet_pkey PRIMARY KEY (id);
CREATE TRIGGER placapodnositeljiinvaliditet_revizija BEFORE INSERT OR UPDATE ON public.placapodnositeljiinvaliditet FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
