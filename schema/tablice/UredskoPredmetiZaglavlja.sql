-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE UredskoPredmetiZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    KnjigaID uuid,
    RadnaOrganizacijaID uuid NOT NULL,
    Datum timestamp without time zone,
    Broj integer,
    KlasaID uuid,
    KlasaGodina integer GENERATED ALWAYS AS ((EXTRACT(year FROM datum))::integer) STORED,
    DosjeID uuid,
    Naziv citext,
    Opis citext,
    PoslovniPartnerID uuid,
    PodnositeljNaziv citext,
    PodnositeljMjesto citext,
    PodnositeljAdresa citext,
    PodnositeljTelefon citext,
    HitnostID uuid,
    DatumRoka timestamp without time zone,
    VrijemeRoka timestamp without time zone,
    StatusID uuid,
    Napomena citext,
    Podsjetnik kwbit DEFAULT 0,
    DatumPodsjetnika timestamp without time zone,
    VrijemePodsjetnika timestamp without time zone,
    Zavrseno kwbit DEFAULT 0,
    DatumZavrsetka timestamp without time zone,
    VrijemeZavrsetka timestamp without time zone,
    PristupInformacijamaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_dosjeid_fkey FOREIGN KEY (dosjeid) REFERENCES uredskodosjei(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_hitnostid_fkey FOREIGN KEY (hitnostid) REFERENCES uredskohitnosti(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_klasaid_fkey FOREIGN KEY (klasaid) REFERENCES uredskoklase(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_knjigaid_fkey FOREIGN KEY (knjigaid) REFERENCES uredskoknjige(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_pristupinformacijamaid_fkey FOREIGN KEY (pristupinformacijamaid) REFERENCES uredskopristupiinformacijama(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_statusid_fkey FOREIGN KEY (statusid) REFERENCES uredskostatusi(id);
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_naziv_check CHECK ((length((naziv)::text) <= 50));
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_podnositeljadresa_check CHECK ((length((podnositeljadresa)::text) <= 50));
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_podnositeljmjesto_check CHECK ((length((podnositeljmjesto)::text) <= 50));
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_podnositeljnaziv_check CHECK ((length((podnositeljnaziv)::text) <= 50));
ALTER TABLE UredskoPredmetiZaglavlja ADD CONSTRAINT uredskopredmetizaglavlja_podnositeljtelefon_check CHECK ((length((podnositeljtelefon)::text) <= 50));
CREATE INDEX uredskopredmetizaglavlja_broj ON public.uredskopredmetizaglavlja USING btree (radnaorganizacijaid, klasaid, dosjeid, klasagodina, broj);
CREATE INDEX uredskopredmetizaglavlja_knjiga ON public.uredskopredmetizaglavlja USING btree (radnaorganizacijaid, knjigaid, datum);
CREATE TRIGGER uredskopredmetizaglavlja_revizija BEFORE INSERT OR UPDATE ON public.uredskopredmetizaglavlja FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
