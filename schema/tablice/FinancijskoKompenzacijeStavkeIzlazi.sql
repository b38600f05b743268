-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoKompenzacijeStavkeIzlazi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    StavkaID uuid,
    KontoID uuid,
    Opis citext,
    Iznos numeric(19,4),
    otvoreno numeric(19,4),
    kompenzirati numeric(19,4),
    Datum timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoKompenzacijeStavkeIzlazi ADD CONSTRAINT financijskokompenzacijestavkeizlazi_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoKompenzacijeStavkeIzlazi ADD CONSTRAINT financijskokompenzacijestavkeizlazi_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoKompenzacijeStavkeIzlazi ADD CONSTRAINT financijskokompenzacijestavkeizlazi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskokompenzacijezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FinancijskoKompenzacijeStavkeIzlazi ADD CONSTRAINT financijskokompenzacijestavkeizlazi_kompenzirati_predznak CHECK (((kompenzirati >= LEAST((0)::numeric, otvoreno)) AND (kompenzirati <= GREATEST((0)::numeric, otvoreno)))) NOT VALID;
ALTER TABLE FinancijskoKompenzacijeStavkeIzlazi ADD CONSTRAINT konacni_904b38848b87 CHECK ((NOT (ARRAY[iznos, otvoreno, kompenzirati] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskokompenzacijestavkeizlazi_stavka ON public.financijskokompenzacijestavkeizlazi USING btree (stavkaid);
CREATE INDEX financijskokompenzacijestavkeizlazi_zaglavlje ON public.financijskokompenzacijestavkeizlazi USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER financijskokompenzacijestavkeizlazi_revizija BEFORE INSERT OR UPDATE ON public.financijskokompenzacijestavkeizlazi FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
