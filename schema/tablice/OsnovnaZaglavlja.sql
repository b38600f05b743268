-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    KnjigaID uuid NOT NULL,
    Naziv citext NOT NULL,
    InventurniBroj integer,
    InventurnaOznaka citext,
    ObracunAmortizacije kwbit DEFAULT 1,
    AmortizacijskaSkupinaID uuid,
    VijekTrajanja citext,
    KontoNabaveID uuid,
    KontoIspravkaID uuid,
    Opis citext,
    DatumNabave timestamp without time zone,
    DatumRasknjizenja timestamp without time zone,
    NamjenaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_amortizacijskaskupinaid_fkey FOREIGN KEY (amortizacijskaskupinaid) REFERENCES osnovnaamortizacijskeskupine(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES osnovnaknjige(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_kontoispravkaid_fkey FOREIGN KEY (kontoispravkaid) REFERENCES kontniplan(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_kontonabaveid_fkey FOREIGN KEY (kontonabaveid) REFERENCES kontniplan(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_namjenaid_fkey FOREIGN KEY (namjenaid) REFERENCES osnovnanamjene(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE OsnovnaZaglavlja ADD CONSTRAINT osnovnazaglavlja_naziv_check CHECK ((length((naziv)::text) <= 128));
CREATE INDEX osnovnazaglavlja_knjiga ON public.osnovnazaglavlja USING btree (radnaorganizacijaid, knjigaid, inventurnibroj);
CREATE TRIGGER osnovnazaglavlja_revizija BEFORE INSERT OR UPDATE ON public.osnovnazaglavlja FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
