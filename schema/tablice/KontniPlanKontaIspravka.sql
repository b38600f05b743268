-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KontniPlanKontaIspravka (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KontoID uuid,
    KontoIspravkaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KontniPlanKontaIspravka ADD CONSTRAINT kontniplankontaispravka_pkey PRIMARY KEY (id);
ALTER TABLE KontniPlanKontaIspravka ADD CONSTRAINT kontniplankontaispravka_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id) ON DELETE CASCADE;
ALTER TABLE KontniPlanKontaIspravka ADD CONSTRAINT kontniplankontaispravka_kontoispravkaid_fkey FOREIGN KEY (kontoispravkaid) REFERENCES kontniplan(id);
CREATE UNIQUE INDEX kontniplankontaispravka_konto ON public.kontniplankontaispravka USING btree (kontoid);
CREATE TRIGGER kontniplankontaispravka_revizija BEFORE INSERT OR UPDATE ON public.kontniplankontaispravka FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
