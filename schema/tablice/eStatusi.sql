-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE eStatusi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    eStatusOznakaPosrednika citext,
    ePosrednikID uuid
);
ALTER TABLE eStatusi ADD CONSTRAINT estatusi_pkey PRIMARY KEY (id);
CREATE INDEX estatusi_posrednik ON public.estatusi USING btree (eposrednikid, estatusoznakaposrednika);
