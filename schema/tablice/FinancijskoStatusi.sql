-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoStatusi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext
);
ALTER TABLE FinancijskoStatusi ADD CONSTRAINT financijskostatusi_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX financijskostatusi_oznaka ON public.financijskostatusi USING btree (oznaka);
CREATE TRIGGER financijskostatusi_zakljucani BEFORE DELETE OR UPDATE ON public.financijskostatusi FOR EACH ROW EXECUTE FUNCTION financijskostatusi_zakljucani();
