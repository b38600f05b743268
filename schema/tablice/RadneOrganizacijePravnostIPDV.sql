-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE RadneOrganizacijePravnostIPDV (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    PravnaOsoba kwbit,
    USustavuPDVa kwbit,
    IzjavaOPDVu citext,
    ObracunPremaNaplacenimNaknadama kwbit,
    FiskalizacijaF2 kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE RadneOrganizacijePravnostIPDV ADD CONSTRAINT radneorganizacijepravnostipdv_pkey PRIMARY KEY (id);
ALTER TABLE RadneOrganizacijePravnostIPDV ADD CONSTRAINT radneorganizacijepravnostipdv_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id) ON DELETE CASCADE;
CREATE INDEX radneorganizacijepravnostipdv_ro ON public.radneorganizacijepravnostipdv USING btree (radnaorganizacijaid, oddatuma);
