-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaSastavniceStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RobaID uuid,
    Kolicina numeric(19,4),
    RedniBroj integer,
    Komada numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE ProizvodnjaSastavniceStavke ADD CONSTRAINT proizvodnjasastavnicestavke_pkey PRIMARY KEY (id);
ALTER TABLE ProizvodnjaSastavniceStavke ADD CONSTRAINT proizvodnjasastavnicestavke_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id);
ALTER TABLE ProizvodnjaSastavniceStavke ADD CONSTRAINT proizvodnjasastavnicestavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES proizvodnjasastavnicezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE ProizvodnjaSastavniceStavke ADD CONSTRAINT konacni_cfdab98f88be CHECK ((NOT (ARRAY[kolicina, komada] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX proizvodnjasastavnicestavke_roba ON public.proizvodnjasastavnicestavke USING btree (robaid);
CREATE INDEX proizvodnjasastavnicestavke_zaglavlje ON public.proizvodnjasastavnicestavke USING btree (zaglavljeid);
CREATE TRIGGER trgproizvodnjasastavnicestavkekrug BEFORE INSERT OR UPDATE OF robaid, zaglavljeid ON public.proizvodnjasastavnicestavke FOR EACH ROW EXECUTE FUNCTION trgproizvodnjasastavnicestavkekrug();
