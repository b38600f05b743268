-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaStavkeSerijskiBrojevi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    SerijskiBroj citext,
    Kolicina numeric(19,4),
    Opis citext
);
ALTER TABLE POSBlagajnaStavkeSerijskiBrojevi ADD CONSTRAINT posblagajnastavkeserijskibrojevi_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaStavkeSerijskiBrojevi ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX posblagajnastavkeserijskibrojevi_stavka ON public.posblagajnastavkeserijskibrojevi USING btree (stavkaid);
