-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaGrupaDoprinosa (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    VrstaDohotkaID uuid,
    OsiguranSamoUPrvomStupuMIO kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaGrupaDoprinosa ADD CONSTRAINT placagrupadoprinosa_pkey PRIMARY KEY (id);
ALTER TABLE PlacaGrupaDoprinosa ADD CONSTRAINT placagrupadoprinosa_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
CREATE TRIGGER placagrupadoprinosa_revizija BEFORE INSERT OR UPDATE ON public.placagrupadoprinosa FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
