-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaStavkeAtributi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    AtributID uuid,
    AtributStavkaID uuid,
    Kolicina numeric(19,4),
    Opis citext
);
ALTER TABLE POSBlagajnaStavkeAtributi ADD CONSTRAINT posblagajnastavkeatributi_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaStavkeAtributi ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
