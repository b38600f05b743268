-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciOslobodjenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    FaktorOsobni numeric(19,6),
    FaktorObitelj numeric(19,6),
    FaktorDjeca numeric(19,6),
    FaktorInvalidnost numeric(19,6),
    PostoUmanjenjaPorezaZaHRVI numeric(19,6),
    PostoUmanjenjaPorezaZaPPDS numeric(19,6),
    UzdrzavaniClanoviBroj integer,
    UzdrzavaniClanoviPostotak numeric(19,6),
    PrvoDijete kwbit,
    PrvoDijetePostotak numeric(19,6),
    DrugoDijete kwbit,
    DrugoDijetePostotak numeric(19,6),
    TreceDijete kwbit,
    TreceDijetePostotak numeric(19,6),
    CetvrtoDijete kwbit,
    CetvrtoDijetePostotak numeric(19,6),
    PetoDijete kwbit,
    PetoDijetePostotak numeric(19,6),
    SestoDijete kwbit,
    SestoDijetePostotak numeric(19,6),
    SedmoDijete kwbit,
    SedmoDijetePostotak numeric(19,6),
    OsmoDijete kwbit,
    OsmoDijetePostotak numeric(19,6),
    DevetoDijete kwbit,
    DevetoDijetePostotak numeric(19,6),
    InvalidnostBroj integer,
    InvalidnostBrojPostotak numeric(19,6),
    Invalidnost100PostoBroj integer,
    Invalidnost100PostoPostotak numeric(19,6),
    PotvrdaPodatakaDjelatniciOslobodjenja kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE KadrovskaDjelatniciOslobodjenja ADD CONSTRAINT kadrovskadjelatnicioslobodjenja_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciOslobodjenja ADD CONSTRAINT kadrovskadjelatnicioslobodjenja_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE KadrovskaDjelatniciOslobodjenja ADD CONSTRAINT konacni_6e4ce3045995 CHECK ((NOT (ARRAY[faktorosobni, faktorobitelj, faktordjeca, faktorinvalidnost, postoumanjenjaporezazahrvi, postoumanjenjaporezazappds, uzdrzavaniclanovipostotak, prvodijetepostotak, drugodijetepostotak, trecedijetepostotak, cetvrtodijetepostotak, petodijetepostotak, sestodijetepostotak, sedmodijetepostotak, osmodijetepostotak, devetodijetepostotak, invalidnostbrojpostotak, invalidnost100postopostotak] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX "KadrovskaDjelatniciOslobodjenja_Djelatnik" ON public.kadrovskadjelatnicioslobodjenja USING btree (djelatnikid);
CREATE TRIGGER kadrovskadjelatnicioslobodjenja_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatnicioslobodjenja FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
