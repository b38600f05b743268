-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoRadniNalozi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    Datum timestamp without time zone,
    MjesecnoFakturiranje kwbit DEFAULT 0,
    RobaID uuid,
    Kolicina numeric(19,4),
    Cijena numeric(19,4),
    PostoRabat numeric(19,4),
    IznosPDV numeric(19,4),
    Iznos numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoRadniNalozi ADD CONSTRAINT uredskoradninalozi_pkey PRIMARY KEY (id);
ALTER TABLE UredskoRadniNalozi ADD CONSTRAINT uredskoradninalozi_robaid_fkey FOREIGN KEY (robaid) REFERENCES fakturiranjeroba(id);
ALTER TABLE UredskoRadniNalozi ADD CONSTRAINT uredskoradninalozi_stavkaid_fkey FOREIGN KEY (stavkaid) REFERENCES uredskopredmetistavke(id);
ALTER TABLE UredskoRadniNalozi ADD CONSTRAINT konacni_ea25ed020d9f CHECK ((NOT (ARRAY[kolicina, cijena, postorabat, iznospdv, iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE TRIGGER uredskoradninalozi_revizija BEFORE INSERT OR UPDATE ON public.uredskoradninalozi FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
