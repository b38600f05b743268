-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PoslovniPartneriStatusi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    UpdateStatusNakonPrijave kwbit,
    UpdateStatusNakonOdjave kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Ikona citext,
    StatusZaCiscenje kwbit,
    OpisStatusaZaCiscenje citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE PoslovniPartneriStatusi ADD CONSTRAINT poslovnipartneristatusi_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX poslovnipartneristatusi_naziv ON public.poslovnipartneristatusi USING btree (naziv);
