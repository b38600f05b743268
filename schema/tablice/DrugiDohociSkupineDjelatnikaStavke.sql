-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE DrugiDohociSkupineDjelatnikaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid,
    RedniBroj integer,
    DjelatnikID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE DrugiDohociSkupineDjelatnikaStavke ADD CONSTRAINT drugidohociskupinedjelatnikastavke_pkey PRIMARY KEY (id);
ALTER TABLE DrugiDohociSkupineDjelatnikaStavke ADD CONSTRAINT drugidohociskupinedjelatnikastavke_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE DrugiDohociSkupineDjelatnikaStavke ADD CONSTRAINT drugidohociskupinedjelatnikastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES drugidohociskupinedjelatnikazaglavlja(id) ON DELETE CASCADE;
CREATE INDEX drugidohociskupinedjelatnikastavke_zaglavlje ON public.drugidohociskupinedjelatnikastavke USING btree (zaglavljeid);
CREATE TRIGGER drugidohociskupinedjelatnikastavke_revizija BEFORE INSERT OR UPDATE ON public.drugidohociskupinedjelatnikastavke FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
