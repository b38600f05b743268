-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciVeze (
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
ALTER TABLE ObrtniciVeze ADD CONSTRAINT obrtniciveze_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciVeze ADD CONSTRAINT obrtniciveze_stavka1_fk FOREIGN KEY (stavka1id) REFERENCES obrtnicistavke(id) NOT VALID;
ALTER TABLE ObrtniciVeze ADD CONSTRAINT obrtniciveze_stavka2_fk FOREIGN KEY (stavka2id) REFERENCES obrtnicistavke(id) NOT VALID;
ALTER TABLE ObrtniciVeze ADD CONSTRAINT konacni_bda09eb20965 CHECK ((NOT (ARRAY[iznos1, iznos2] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX obrtniciveze_stavka1 ON public.obrtniciveze USING btree (stavka1id);
CREATE INDEX obrtniciveze_stavka2 ON public.obrtniciveze USING btree (stavka2id);
CREATE TRIGGER obrtniciveze_revizija BEFORE INSERT OR UPDATE ON public.obrtniciveze FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
