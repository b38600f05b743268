-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE DrugiDohociSkupineDjelatnikaZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Naziv citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE DrugiDohociSkupineDjelatnikaZaglavlja ADD CONSTRAINT drugidohociskupinedjelatnikazaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE DrugiDohociSkupineDjelatnikaZaglavlja ADD CONSTRAINT drugidohociskupinedjelatnikazaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE DrugiDohociSkupineDjelatnikaZaglavlja ADD CONSTRAINT drugidohociskupinedjelatnikazaglavlja_naziv_check CHECK ((length((naziv)::text) <= 50));
CREATE TRIGGER drugidohociskupinedjelatnikazaglavlja_revizija BEFORE INSERT OR UPDATE ON public.drugidohociskupinedjelatnikazaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
