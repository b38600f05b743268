-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    StatusKnjizenjaID uuid,
    RezerviraoKorisnik citext,
    DatumNaloga timestamp without time zone NOT NULL,
    GodinaNaloga integer GENERATED ALWAYS AS ((EXTRACT(year FROM datumnaloga))::integer) STORED,
    BrojNaloga integer NOT NULL,
    MjestoIzdavanjaID uuid,
    NalogIzdaoDjelatnikID uuid,
    DjelatnikID uuid,
    Zvanje citext,
    RadnoMjesto citext,
    DatumIzvrsenja timestamp without time zone,
    PoslovniPartnerID uuid,
    MjestoIzvrsenja citext,
    Zadatak citext,
    Upute citext,
    VoziloID uuid,
    PredvidenoVrijeme citext,
    OpisIzvrsenja citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_broj UNIQUE (radnaorganizacijaid, godinanaloga, brojnaloga) DEFERRABLE;
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_mjestoizdavanjaid_fkey FOREIGN KEY (mjestoizdavanjaid) REFERENCES putninalozimjestaizdavanja(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_nalogizdaodjelatnikid_fkey FOREIGN KEY (nalogizdaodjelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_statusknjizenjaid_fkey FOREIGN KEY (statusknjizenjaid) REFERENCES statusiknjizenja(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_voziloid_fkey FOREIGN KEY (voziloid) REFERENCES putninalozivozila(id);
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_mjestoizvrsenja_check CHECK ((length((mjestoizvrsenja)::text) <= 50));
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_predvidenovrijeme_check CHECK ((length((predvidenovrijeme)::text) <= 50));
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_radnomjesto_check CHECK ((length((radnomjesto)::text) <= 50));
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_rezerviraokorisnik_check CHECK ((length((rezerviraokorisnik)::text) <= 50));
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_zadatak_check CHECK ((length((zadatak)::text) <= 50));
ALTER TABLE PutniNaloziZaglavlja ADD CONSTRAINT putninalozizaglavlja_zvanje_check CHECK ((length((zvanje)::text) <= 50));
CREATE TRIGGER putninalozizaglavlja_revizija BEFORE INSERT OR UPDATE ON public.putninalozizaglavlja FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
