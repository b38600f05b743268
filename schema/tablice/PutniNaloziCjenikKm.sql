-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziCjenikKm (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    OdDatuma timestamp without time zone,
    CijenaPoKm numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziCjenikKm ADD CONSTRAINT putninalozicjenikkm_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziCjenikKm ADD CONSTRAINT konacni_86780000b755 CHECK ((NOT (ARRAY[cijenapokm] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE TRIGGER putninalozicjenikkm_revizija BEFORE INSERT OR UPDATE ON public.putninalozicjenikkm FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
