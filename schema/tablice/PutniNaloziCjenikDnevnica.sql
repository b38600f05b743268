-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziCjenikDnevnica (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Oznaka citext,
    ValutaID uuid,
    OdDatuma timestamp without time zone,
    IznosDnevnice numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziCjenikDnevnica ADD CONSTRAINT putninalozicjenikdnevnica_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziCjenikDnevnica ADD CONSTRAINT putninalozicjenikdnevnica_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziCjenikDnevnica ADD CONSTRAINT konacni_932ca59a92ce CHECK ((NOT (ARRAY[iznosdnevnice] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PutniNaloziCjenikDnevnica ADD CONSTRAINT putninalozicjenikdnevnica_naziv_check CHECK ((length((naziv)::text) <= 50));
ALTER TABLE PutniNaloziCjenikDnevnica ADD CONSTRAINT putninalozicjenikdnevnica_oznaka_check CHECK ((length((oznaka)::text) <= 10));
CREATE TRIGGER putninalozicjenikdnevnica_revizija BEFORE INSERT OR UPDATE ON public.putninalozicjenikdnevnica FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
