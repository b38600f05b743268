-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE financijskozatvaranjaklasa (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Klasa integer,
    Godina integer,
    ZaglavljeID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE financijskozatvaranjaklasa ADD CONSTRAINT financijskozatvaranjaklasa_pkey PRIMARY KEY (id);
ALTER TABLE financijskozatvaranjaklasa ADD CONSTRAINT financijskozatvaranjaklasa_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE financijskozatvaranjaklasa ADD CONSTRAINT financijskozatvaranjaklasa_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES financijskozaglavlja(id) ON DELETE CASCADE;
CREATE UNIQUE INDEX financijskozatvaranjaklasa_godina ON public.financijskozatvaranjaklasa USING btree (radnaorganizacijaid, klasa, godina);
CREATE INDEX financijskozatvaranjaklasa_zaglavlje ON public.financijskozatvaranjaklasa USING btree (zaglavljeid);
CREATE TRIGGER financijskozatvaranjaklasa_revizija BEFORE INSERT OR UPDATE ON public.financijskozatvaranjaklasa FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
