-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciClanoviObitelji (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    Ime citext,
    Prezime citext,
    OIB citext,
    JMBG citext,
    DatumRodjenja timestamp without time zone,
    SrodstvoID uuid,
    Dijete kwbit,
    InvalidniClan kwbit,
    FaktorOsobnogOdbitka numeric(19,6),
    NosiocZdravstvenogOsiguranja citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaDjelatniciClanoviObitelji ADD CONSTRAINT kadrovskadjelatniciclanoviobitelji_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciClanoviObitelji ADD CONSTRAINT kadrovskadjelatniciclanoviobitelji_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE KadrovskaDjelatniciClanoviObitelji ADD CONSTRAINT kadrovskadjelatniciclanoviobitelji_srodstvoid_fkey FOREIGN KEY (srodstvoid) REFERENCES kadrovskasrodstva(id);
ALTER TABLE KadrovskaDjelatniciClanoviObitelji ADD CONSTRAINT konacni_1f78c3a683e8 CHECK ((NOT (ARRAY[faktorosobnogodbitka] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX "KadrovskaDjelatniciClanoviObitelji_Djelatnik" ON public.kadrovskadjelatniciclanoviobitelji USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatniciclanoviobitelji_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatniciclanoviobitelji FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
