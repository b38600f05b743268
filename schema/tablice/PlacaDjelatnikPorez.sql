-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDjelatnikPorez (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    VaziOdDatuma timestamp without time zone,
    GrupaPorezaID uuid,
    VrstaDohotkaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaDjelatnikPorez ADD CONSTRAINT placadjelatnikporez_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDjelatnikPorez ADD CONSTRAINT placadjelatnikporez_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE PlacaDjelatnikPorez ADD CONSTRAINT placadjelatnikporez_grupaporezaid_fkey FOREIGN KEY (grupaporezaid) REFERENCES placagrupaporeza(id);
ALTER TABLE PlacaDjelatnikPorez ADD CONSTRAINT placadjelatnikporez_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
CREATE INDEX "PlacaDjelatnikPorez_Djelatnik" ON public.placadjelatnikporez USING btree (djelatnikid);
CREATE TRIGGER placadjelatnikporez_revizija BEFORE INSERT OR UPDATE ON public.placadjelatnikporez FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
