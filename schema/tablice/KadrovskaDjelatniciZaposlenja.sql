-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciZaposlenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    RadnaOrganizacija citext,
    ObavljaoPoslove citext,
    RazlogPrestanka citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaDjelatniciZaposlenja ADD CONSTRAINT kadrovskadjelatnicizaposlenja_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciZaposlenja ADD CONSTRAINT kadrovskadjelatnicizaposlenja_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
CREATE INDEX "KadrovskaDjelatniciZaposlenja_Djelatnik" ON public.kadrovskadjelatnicizaposlenja USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatnicizaposlenja_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatnicizaposlenja FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
