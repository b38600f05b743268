-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoKontniPlanKontaIspravka (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KontoID uuid,
    KontoIspravkaID uuid,
    KontoIspravkaNID uuid,
    KontoIspravkaObrazacPrRasNpfID uuid,
    KontoIspravkaObrazacBilNpfID uuid,
    KontoIspravkaObrazacPrIzNpfID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispravka_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispr_kontoispravkaobrazacbilnpfid_fkey FOREIGN KEY (kontoispravkaobrazacbilnpfid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispr_kontoispravkaobrazacpriznpfi_fkey FOREIGN KEY (kontoispravkaobrazacpriznpfid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispr_kontoispravkaobrazacprrasnpf_fkey FOREIGN KEY (kontoispravkaobrazacprrasnpfid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispravka_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES neprofitnokontniplan(id) ON DELETE CASCADE;
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispravka_kontoispravkaid_fkey FOREIGN KEY (kontoispravkaid) REFERENCES neprofitnokontniplan(id);
ALTER TABLE NeprofitnoKontniPlanKontaIspravka ADD CONSTRAINT neprofitnokontniplankontaispravka_kontoispravkanid_fkey FOREIGN KEY (kontoispravkanid) REFERENCES neprofitnokontniplan(id);
CREATE UNIQUE INDEX neprofitnokontniplankontaispravka_konto ON public.neprofitnokontniplankontaispravka USING btree (kontoid);
CREATE TRIGGER neprofitnokontniplankontaispravka_revizija BEFORE INSERT OR UPDATE ON public.neprofitnokontniplankontaispravka FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
