-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Kalendar (
    Datum date NOT NULL,
    Godina integer,
    Mjesec integer,
    Kvartal integer
);
ALTER TABLE Kalendar ADD CONSTRAINT kalendar_pkey PRIMARY KEY (datum);
CREATE INDEX kalendar_godina ON public.kalendar USING btree (godina, mjesec, kvartal);
