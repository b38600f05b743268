-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE MjestaTroska (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Oznaka citext,
    Naziv citext,
    KupacID uuid,
    eOznaka citext,
    FinancijskoDokumentiKnjizenjaID uuid,
    FinancijskoDokumentiIRAID uuid,
    FinancijskoKontoURAID uuid,
    FinancijskoKontoIRAID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Mjesto citext,
    Adresa citext,
    OIB citext,
    Neaktivan kwbit,
    KontoID uuid,
    KlasaUgovora citext,
    UrBrojUgovora citext,
    Opis citext,
    Datum timestamp without time zone,
    UkupanIznos numeric(19,4),
    BrojRata integer,
    IznosRate numeric(19,4),
    IznosZadnjeRate numeric(19,4),
    PeriodOtplateID uuid,
    DatumPocetkaOtplate timestamp without time zone,
    StatusKnjizenjaID uuid
);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_pkey PRIMARY KEY (id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_financijskodokumentiiraid_fkey FOREIGN KEY (financijskodokumentiiraid) REFERENCES financijskodokumentiknjizenja(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_financijskodokumentiknjizenjaid_fkey FOREIGN KEY (financijskodokumentiknjizenjaid) REFERENCES financijskodokumentiknjizenja(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_financijskokontoiraid_fkey FOREIGN KEY (financijskokontoiraid) REFERENCES kontniplan(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_financijskokontouraid_fkey FOREIGN KEY (financijskokontouraid) REFERENCES kontniplan(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_periodotplateid_fkey FOREIGN KEY (periodotplateid) REFERENCES financijskoperiodiotplate(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT mjestatroska_statusknjizenjaid_fkey FOREIGN KEY (statusknjizenjaid) REFERENCES statusiknjizenja(id);
ALTER TABLE MjestaTroska ADD CONSTRAINT konacni_663dcf073113 CHECK ((NOT (ARRAY[ukupaniznos, iznosrate, iznoszadnjerate] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX mjestatroska_kupac ON public.mjestatroska USING btree (radnaorganizacijaid, kupacid) WHERE (kupacid IS NOT NULL);
CREATE INDEX mjestatroska_radnaorganizacija ON public.mjestatroska USING btree (radnaorganizacijaid, naziv);
CREATE TRIGGER mjestatroska_revizija BEFORE INSERT OR UPDATE ON public.mjestatroska FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
