-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KontniPlanOkvirni (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Konto citext,
    Naziv citext
);
ALTER TABLE KontniPlanOkvirni ADD CONSTRAINT kontniplanokvirni_pkey PRIMARY KEY (id);
CREATE INDEX kontniplanokvirni_konto ON public.kontniplanokvirni USING btree (konto);
