-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefFakturiraID uuid
);
ALTER TABLE POSBlagajnaPostavke ADD CONSTRAINT posblagajnapostavke_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaPostavke ADD CONSTRAINT posblagajnapostavke_deffakturiraid_fkey FOREIGN KEY (deffakturiraid) REFERENCES fakturiranjedjelatnici(id);
CREATE INDEX posblagajnapostavke_userid ON public.posblagajnapostavke USING btree (userid);
