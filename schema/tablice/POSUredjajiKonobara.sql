-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSUredjajiKonobara (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    SazetakTajne text,
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    PosBlagajnaBlagajnaID uuid,
    Aktivan kwbit DEFAULT 1,
    DatumUparivanja timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT CURRENT_USER
);
ALTER TABLE POSUredjajiKonobara ADD CONSTRAINT posuredjajikonobara_pkey PRIMARY KEY (id);
CREATE UNIQUE INDEX posuredjajikonobara_sazetaktajne ON public.posuredjajikonobara USING btree (sazetaktajne);
