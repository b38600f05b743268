-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KategorijeBoravisnePristojbe (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    KoeficijentPlacanja numeric(19,4),
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KategorijeBoravisnePristojbe ADD CONSTRAINT kategorijeboravisnepristojbe_pkey PRIMARY KEY (id);
ALTER TABLE KategorijeBoravisnePristojbe ADD CONSTRAINT konacni_122a7569940e CHECK ((NOT (ARRAY[koeficijentplacanja] && '{NaN,Infinity,-Infinity}'::numeric[])));
