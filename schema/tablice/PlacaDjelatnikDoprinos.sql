-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaDjelatnikDoprinos (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    VaziOdDatuma timestamp without time zone,
    GrupaDoprinosaID uuid,
    VrstaDohotkaID uuid,
    PostotakUmanjenjaDoprinosaNaPlacu numeric(19,6),
    PostotakPromjeneOsnoviceDoprinosaZaPlacu numeric(19,6),
    PostotakPrimjeneOsnoviceMIO1 numeric(19,6),
    IznosBrutoPlaceSvihPoslodavaca numeric(19,6),
    OznakaNacinaUmanjenjaOsnoviceMIO1 character varying(10),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaDjelatnikDoprinos ADD CONSTRAINT placadjelatnikdoprinos_pkey PRIMARY KEY (id);
ALTER TABLE PlacaDjelatnikDoprinos ADD CONSTRAINT placadjelatnikdoprinos_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE PlacaDjelatnikDoprinos ADD CONSTRAINT placadjelatnikdoprinos_grupadoprinosaid_fkey FOREIGN KEY (grupadoprinosaid) REFERENCES placagrupadoprinosa(id);
ALTER TABLE PlacaDjelatnikDoprinos ADD CONSTRAINT placadjelatnikdoprinos_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaDjelatnikDoprinos ADD CONSTRAINT konacni_b5d882630379 CHECK ((NOT (ARRAY[postotakumanjenjadoprinosanaplacu, postotakpromjeneosnovicedoprinosazaplacu, postotakprimjeneosnovicemio1, iznosbrutoplacesvihposlodavaca] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX "PlacaDjelatnikDoprinos_Djelatnik" ON public.placadjelatnikdoprinos USING btree (djelatnikid);
CREATE TRIGGER placadjelatnikdoprinos_revizija BEFORE INSERT OR UPDATE ON public.placadjelatnikdoprinos FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
