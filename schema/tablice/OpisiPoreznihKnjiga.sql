-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OpisiPoreznihKnjiga (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext
);
ALTER TABLE OpisiPoreznihKnjiga ADD CONSTRAINT opisiporeznihknjiga_pkey PRIMARY KEY (id);
CREATE INDEX opisiporeznihknjiga_naziv ON public.opisiporeznihknjiga USING btree (naziv);
