-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoVeze (
    ID uuid NOT NULL DEFAULT noviuzlazniid(),
    Stavka1ID uuid,
    Stavka2ID uuid,
    Iznos1 numeric(19,4),
    Iznos2 numeric(19,4),
    Iks kwbit,
    posrednikid uuid,
    prijavaid citext,
    datumprijave timestamp without time zone,
    StatusPrijave citext,
    prijavaidiks citext,
    datumprijaveiks timestamp without time zone,
    StatusPrijaveIks citext,
    novistatusprijave citext,
    noviprijavaid citext,
    novidatumprijave timestamp without time zone,
    noviposrednikid uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoVeze ADD CONSTRAINT financijskoveze_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoVeze ADD CONSTRAINT financijskoveze_stavka1_fk FOREIGN KEY (stavka1id) REFERENCES financijskostavke(id) NOT VALID;
ALTER TABLE FinancijskoVeze ADD CONSTRAINT financijskoveze_stavka2_fk FOREIGN KEY (stavka2id) REFERENCES financijskostavke(id) NOT VALID;
ALTER TABLE FinancijskoVeze ADD CONSTRAINT konacni_bda09eb20965 CHECK ((NOT (ARRAY[iznos1, iznos2] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskoveze_stavka1 ON public.financijskoveze USING btree (stavka1id);
CREATE INDEX financijskoveze_stavka2 ON public.financijskoveze USING btree (stavka2id);
CREATE TRIGGER financijskoveze_revizija BEFORE INSERT OR UPDATE ON public.financijskoveze FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
