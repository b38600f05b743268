-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoPredmetiStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    RedniBroj integer,
    DatumPrimitka timestamp without time zone,
    DatumNastanka timestamp without time zone,
    OrganizacijskaJedinicaID uuid,
    OdjelID uuid,
    RadnoMjestoID uuid,
    DjelatnikID uuid,
    PredmetPreuzet kwbit DEFAULT 0,
    DatumPreuzimanja timestamp without time zone,
    VrijemePreuzimanja timestamp without time zone,
    Opis citext,
    RadniNalog kwbit DEFAULT 0,
    VezaNaRacun citext,
    PristupInformacijamaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_pkey PRIMARY KEY (id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_odjelid_fkey FOREIGN KEY (odjelid) REFERENCES odjeli(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_organizacijskajedinicaid_fkey FOREIGN KEY (organizacijskajedinicaid) REFERENCES organizacijskejedinice(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_pristupinformacijamaid_fkey FOREIGN KEY (pristupinformacijamaid) REFERENCES uredskopristupiinformacijama(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_radnomjestoid_fkey FOREIGN KEY (radnomjestoid) REFERENCES kadrovskaradnamjesta(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES uredskopredmetizaglavlja(id);
ALTER TABLE UredskoPredmetiStavke ADD CONSTRAINT uredskopredmetistavke_vezanaracun_check CHECK ((length((vezanaracun)::text) <= 50));
CREATE UNIQUE INDEX uredskopredmetistavke_rednibroj ON public.uredskopredmetistavke USING btree (zaglavljeid, rednibroj);
CREATE TRIGGER uredskopredmetistavke_revizija BEFORE INSERT OR UPDATE ON public.uredskopredmetistavke FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
