-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoKreditiZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    Oznaka citext,
    RadnaOrganizacijaID uuid,
    KontoID uuid,
    KupacID uuid,
    MjestoTroskaID uuid,
    Opis citext,
    Datum timestamp without time zone,
    UkupanIznos numeric(19,4),
    BrojRata integer,
    IznosRate numeric(19,4),
    IznosZadnjeRate numeric(19,4),
    PeriodOtplateID uuid,
    DatumPocetkaOtplate timestamp without time zone,
    StatusKnjizenjaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_kupacid_fkey FOREIGN KEY (kupacid) REFERENCES poslovnipartneri(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_mjestotroskaid_fkey FOREIGN KEY (mjestotroskaid) REFERENCES mjestatroska(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_periodotplateid_fkey FOREIGN KEY (periodotplateid) REFERENCES financijskoperiodiotplate(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT financijskokreditizaglavlja_statusknjizenjaid_fkey FOREIGN KEY (statusknjizenjaid) REFERENCES statusiknjizenja(id);
ALTER TABLE FinancijskoKreditiZaglavlja ADD CONSTRAINT konacni_663dcf073113 CHECK ((NOT (ARRAY[ukupaniznos, iznosrate, iznoszadnjerate] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX financijskokreditizaglavlja_ro ON public.financijskokreditizaglavlja USING btree (radnaorganizacijaid, datum, naziv);
CREATE TRIGGER financijskokreditizaglavlja_revizija BEFORE INSERT OR UPDATE ON public.financijskokreditizaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
