-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciObavijesti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    TekstObavijesti citext,
    ObavijestiPrijePerioda kwbit,
    ObavijestiUnutarPerioda kwbit,
    ObavijestiIzvanPerioda kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE KadrovskaDjelatniciObavijesti ADD CONSTRAINT kadrovskadjelatniciobavijesti_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciObavijesti ADD CONSTRAINT kadrovskadjelatniciobavijesti_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
CREATE INDEX "KadrovskaDjelatniciObavijesti_Djelatnik" ON public.kadrovskadjelatniciobavijesti USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatniciobavijesti_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatniciobavijesti FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
