-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    Datum timestamp without time zone NOT NULL,
    DokumentID uuid,
    PoslovniPartnerID uuid,
    OpisKnjizenja citext,
    MjestoTroskaID uuid,
    NosiocTroskaID uuid,
    OsnovnoSredstvoID uuid,
    KontoID uuid,
    Kolicina numeric(19,4),
    NabavniDugovniIznos numeric(19,4),
    NabavniPotrazniIznos numeric(19,4),
    PostotakAmortizacije numeric(9,4),
    IspravakDugovniIznos numeric(19,4),
    IspravakPotrazniIznos numeric(19,4),
    Opis citext,
    RedniBroj integer,
    VeznaOznaka integer,
    FinancijskoZaglavljeID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_dokumentid_fkey FOREIGN KEY (dokumentid) REFERENCES osnovnadokumenti(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_financijskozaglavljeid_fkey FOREIGN KEY (financijskozaglavljeid) REFERENCES financijskozaglavlja(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_mjestotroskaid_fkey FOREIGN KEY (mjestotroskaid) REFERENCES mjestatroska(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_nosioctroskaid_fkey FOREIGN KEY (nosioctroskaid) REFERENCES osnovnanosiocitroska(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_osnovnosredstvoid_fkey FOREIGN KEY (osnovnosredstvoid) REFERENCES osnovnazaglavlja(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES osnovnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE OsnovnaStavke ADD CONSTRAINT konacni_a23bb4b2dcff CHECK ((NOT (ARRAY[kolicina, nabavnidugovniiznos, nabavnipotrazniiznos, postotakamortizacije, ispravakdugovniiznos, ispravakpotrazniiznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE OsnovnaStavke ADD CONSTRAINT osnovnastavke_postotakamortizacije_nenegativan CHECK ((postotakamortizacije >= (0)::numeric));
CREATE INDEX osnovnastavke_temeljnica ON public.osnovnastavke USING btree (financijskozaglavljeid) WHERE (financijskozaglavljeid IS NOT NULL);
CREATE INDEX osnovnastavke_zaglavlje ON public.osnovnastavke USING btree (zaglavljeid, veznaoznaka, datum, rednibroj);
CREATE TRIGGER osnovnastavke_proknjizene BEFORE DELETE OR UPDATE ON public.osnovnastavke FOR EACH ROW WHEN ((old.financijskozaglavljeid IS NOT NULL)) EXECUTE FUNCTION osnovnastavke_proknjizene();
CREATE TRIGGER osnovnastavke_revizija BEFORE INSERT OR UPDATE ON public.osnovnastavke FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
