-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NabavaPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefaultDokumentID uuid,
    DefaultDjelatnikID uuid
);
ALTER TABLE NabavaPostavke ADD CONSTRAINT nabavapostavke_pkey PRIMARY KEY (id);
CREATE INDEX nabavapostavke_userid ON public.nabavapostavke USING btree (userid);
