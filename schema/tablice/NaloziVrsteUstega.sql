-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NaloziVrsteUstega (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE NaloziVrsteUstega ADD CONSTRAINT nalozivrsteustega_pkey PRIMARY KEY (id);
ALTER TABLE NaloziVrsteUstega ADD CONSTRAINT nalozivrsteustega_naziv_check CHECK ((length((naziv)::text) <= 100));
ALTER TABLE NaloziVrsteUstega ADD CONSTRAINT nalozivrsteustega_oznaka_check CHECK ((length((oznaka)::text) <= 3));
CREATE TRIGGER nalozivrsteustega_revizija BEFORE INSERT OR UPDATE ON public.nalozivrsteustega FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
