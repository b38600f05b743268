-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoPrilozi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    Naziv citext,
    Adresa citext,
    PristupInformacijamaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoPrilozi ADD CONSTRAINT uredskoprilozi_pkey PRIMARY KEY (id);
ALTER TABLE UredskoPrilozi ADD CONSTRAINT uredskoprilozi_pristupinformacijamaid_fkey FOREIGN KEY (pristupinformacijamaid) REFERENCES uredskopristupiinformacijama(id);
ALTER TABLE UredskoPrilozi ADD CONSTRAINT uredskoprilozi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES uredskopredmetizaglavlja(id);
CREATE TRIGGER uredskoprilozi_revizija BEFORE INSERT OR UPDATE ON public.uredskoprilozi FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
