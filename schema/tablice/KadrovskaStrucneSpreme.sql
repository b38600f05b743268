-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaStrucneSpreme (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Oznaka citext,
    KoeficijentStrucneSpreme numeric(19,6),
    OsnovicaStrucneSpreme numeric(19,6),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaStrucneSpreme ADD CONSTRAINT kadrovskastrucnespreme_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaStrucneSpreme ADD CONSTRAINT konacni_1850e01b2b4d CHECK ((NOT (ARRAY[koeficijentstrucnespreme, osnovicastrucnespreme] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE TRIGGER kadrovskastrucnespreme_revizija BEFORE INSERT OR UPDATE ON public.kadrovskastrucnespreme FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
