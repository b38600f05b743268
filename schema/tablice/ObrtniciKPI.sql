-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciKPI (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    KnjigaID uuid,
    PrimitakGotovina numeric(19,4) NOT NULL DEFAULT 0,
    PrimitakZiro numeric(19,4) NOT NULL DEFAULT 0,
    PrimitakNarav numeric(19,4) NOT NULL DEFAULT 0,
    PrimitakPDV numeric(19,4) NOT NULL DEFAULT 0,
    IzdatakGotovina numeric(19,4) NOT NULL DEFAULT 0,
    IzdatakZiro numeric(19,4) NOT NULL DEFAULT 0,
    IzdatakNarav numeric(19,4) NOT NULL DEFAULT 0,
    IzdatakPDV numeric(19,4) NOT NULL DEFAULT 0,
    IzdatakClanak numeric(19,4) NOT NULL DEFAULT 0,
    Temeljnica citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ObrtniciKPI ADD CONSTRAINT obrtnicikpi_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciKPI ADD CONSTRAINT obrtnicikpi_knjiga_fk FOREIGN KEY (knjigaid) REFERENCES porezneknjige(id);
ALTER TABLE ObrtniciKPI ADD CONSTRAINT obrtnicikpi_stavka_fk FOREIGN KEY (stavkaid) REFERENCES obrtnicistavke(id) ON DELETE CASCADE;
ALTER TABLE ObrtniciKPI ADD CONSTRAINT konacni_3b48f973061e CHECK ((NOT (ARRAY[primitakgotovina, primitakziro, primitaknarav, primitakpdv, izdatakgotovina, izdatakziro, izdataknarav, izdatakpdv, izdatakclanak] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX obrtnicikpi_stavka ON public.obrtnicikpi USING btree (stavkaid);
CREATE TRIGGER obrtnicikpi_razdoblje_brisanje AFTER DELETE ON public.obrtnicikpi REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION obrtniciknjigapdv_razdoblje_skup();
CREATE TRIGGER obrtnicikpi_razdoblje_izmjena BEFORE UPDATE ON public.obrtnicikpi FOR EACH ROW EXECUTE FUNCTION obrtniciknjigapdv_razdoblje_izmjena();
CREATE TRIGGER obrtnicikpi_razdoblje_unos AFTER INSERT ON public.obrtnicikpi REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION obrtniciknjigapdv_razdoblje_skup();
CREATE TRIGGER obrtnicikpi_revizija BEFORE INSERT OR UPDATE ON public.obrtnicikpi FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
