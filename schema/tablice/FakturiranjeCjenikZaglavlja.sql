-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeCjenikZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    Oznaka citext,
    Naziv citext,
    DatumOd timestamp without time zone,
    DatumDo timestamp without time zone,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER
);
ALTER TABLE FakturiranjeCjenikZaglavlja ADD CONSTRAINT fakturiranjecjenikzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeCjenikZaglavlja ADD CONSTRAINT fakturiranjecjenikzaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE FakturiranjeCjenikZaglavlja ADD CONSTRAINT fakturiranjecjenikzaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
