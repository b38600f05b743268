-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaAmortizacijskeSkupine (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    Stopa numeric(9,4),
    AOPOznaka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaAmortizacijskeSkupine ADD CONSTRAINT osnovnaamortizacijskeskupine_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaAmortizacijskeSkupine ADD CONSTRAINT osnovnaamortizacijskeskupine_naziv_key UNIQUE (naziv);
ALTER TABLE OsnovnaAmortizacijskeSkupine ADD CONSTRAINT konacni_52b08a5697b6 CHECK ((NOT (ARRAY[stopa] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE OsnovnaAmortizacijskeSkupine ADD CONSTRAINT osnovnaamortizacijskeskupine_aopoznaka_check CHECK ((length((aopoznaka)::text) <= 5));
ALTER TABLE OsnovnaAmortizacijskeSkupine ADD CONSTRAINT osnovnaamortizacijskeskupine_stopa_check CHECK ((stopa >= (0)::numeric));
CREATE TRIGGER osnovnaamortizacijskeskupine_revizija BEFORE INSERT OR UPDATE ON public.osnovnaamortizacijskeskupine FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
