-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziRelacije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OdMjesta citext,
    DoMjesta citext,
    BrojKm numeric(19,4),
    Opis citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziRelacije ADD CONSTRAINT putninalozirelacije_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziRelacije ADD CONSTRAINT konacni_1a03a3f45c0b CHECK ((NOT (ARRAY[brojkm] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PutniNaloziRelacije ADD CONSTRAINT putninalozirelacije_domjesta_check CHECK ((length((domjesta)::text) <= 50));
ALTER TABLE PutniNaloziRelacije ADD CONSTRAINT putninalozirelacije_odmjesta_check CHECK ((length((odmjesta)::text) <= 50));
ALTER TABLE PutniNaloziRelacije ADD CONSTRAINT putninalozirelacije_opis_check CHECK ((length((opis)::text) <= 250));
CREATE TRIGGER putninalozirelacije_revizija BEFORE INSERT OR UPDATE ON public.putninalozirelacije FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
