-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE neprofitnozatvaranjaklasa (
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
ALTER TABLE neprofitnozatvaranjaklasa ADD CONSTRAINT neprofitnozatvaranjaklasa_pkey PRIMARY KEY (id);
ALTER TABLE neprofitnozatvaranjaklasa ADD CONSTRAINT neprofitnozatvaranjaklasa_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE neprofitnozatvaranjaklasa ADD CONSTRAINT neprofitnozatvaranjaklasa_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES neprofitnozaglavlja(id) ON DELETE CASCADE;
CREATE UNIQUE INDEX neprofitnozatvaranjaklasa_godina ON public.neprofitnozatvaranjaklasa USING btree (radnaorganizacijaid, klasa, godina);
CREATE INDEX neprofitnozatvaranjaklasa_zaglavlje ON public.neprofitnozatvaranjaklasa USING btree (zaglavljeid);
CREATE TRIGGER neprofitnozatvaranjaklasa_revizija BEFORE INSERT OR UPDATE ON public.neprofitnozatvaranjaklasa FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
