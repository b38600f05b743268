-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciPrebivalista (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    Adresa citext,
    Mjesto citext,
    PostaID uuid,
    OpcinaID uuid,
    ZupanijaID uuid,
    DrzavaID uuid,
    CijenaDnevneKarte numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_drzavaid_fkey FOREIGN KEY (drzavaid) REFERENCES drzave(id);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_opcinaid_fkey FOREIGN KEY (opcinaid) REFERENCES opcine(id);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_postaid_fkey FOREIGN KEY (postaid) REFERENCES poste(id);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT kadrovskadjelatniciprebivalista_zupanijaid_fkey FOREIGN KEY (zupanijaid) REFERENCES zupanije(id);
ALTER TABLE KadrovskaDjelatniciPrebivalista ADD CONSTRAINT konacni_b4efb7134615 CHECK ((NOT (ARRAY[cijenadnevnekarte] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX "KadrovskaDjelatniciPrebivalista_Djelatnik" ON public.kadrovskadjelatniciprebivalista USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatniciprebivalista_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatniciprebivalista FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
