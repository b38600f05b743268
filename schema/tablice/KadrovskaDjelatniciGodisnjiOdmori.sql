-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciGodisnjiOdmori (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    Godina integer,
    Redovno integer,
    Obitelj integer,
    Minuli integer,
    Ostalo integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaDjelatniciGodisnjiOdmori ADD CONSTRAINT kadrovskadjelatnicigodisnjiodmori_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciGodisnjiOdmori ADD CONSTRAINT kadrovskadjelatnicigodisnjiodmori_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
CREATE INDEX "KadrovskaDjelatniciGodisnjiOdmori_Djelatnik" ON public.kadrovskadjelatnicigodisnjiodmori USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatnicigodisnjiodmori_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatnicigodisnjiodmori FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
