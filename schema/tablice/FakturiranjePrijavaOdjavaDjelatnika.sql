-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjePrijavaOdjavaDjelatnika (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    DjelatnikID uuid,
    Prijava timestamp without time zone,
    Odjava timestamp without time zone,
    InsertUser citext,
    InsertTime timestamp without time zone,
    UpdateUser citext,
    UpdateTime timestamp without time zone
);
ALTER TABLE FakturiranjePrijavaOdjavaDjelatnika ADD CONSTRAINT fakturiranjeprijavaodjavadjelatnika_pkey PRIMARY KEY (id);
CREATE INDEX fakturiranjeprijavaodjavadjelatnika_prijava ON public.fakturiranjeprijavaodjavadjelatnika USING btree (prijava);
