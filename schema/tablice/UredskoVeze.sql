-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoVeze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    VezniPredmet citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoVeze ADD CONSTRAINT uredskoveze_pkey PRIMARY KEY (id);
ALTER TABLE UredskoVeze ADD CONSTRAINT uredskoveze_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES uredskopredmetizaglavlja(id);
CREATE TRIGGER uredskoveze_revizija BEFORE INSERT OR UPDATE ON public.uredskoveze FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
