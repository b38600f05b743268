-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE EvidencijaSlanjaMailova (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    EmailPrimatelja citext,
    DatumVrijemeSlanja timestamp without time zone,
    Poruka citext,
    LokacijaINazivPrivitka citext,
    InsertUser citext DEFAULT SESSION_USER,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP
);
ALTER TABLE EvidencijaSlanjaMailova ADD CONSTRAINT evidencijaslanjamailova_pkey PRIMARY KEY (id);
ALTER TABLE EvidencijaSlanjaMailova ADD CONSTRAINT evidencijaslanjamailova_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
CREATE INDEX evidencijaslanjamailova_datum ON public.evidencijaslanjamailova USING btree (datumvrijemeslanja);
