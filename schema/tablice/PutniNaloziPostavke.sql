-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ValutaID uuid,
    MjestoIzdavanjaID uuid,
    NalogIzdaoDjelatnikID uuid,
    VoziloID uuid,
    OznakaDnevnicaID uuid,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    KnjizenjeGodina integer,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_mjestoizdavanjaid_fkey FOREIGN KEY (mjestoizdavanjaid) REFERENCES putninalozimjestaizdavanja(id);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_nalogizdaodjelatnikid_fkey FOREIGN KEY (nalogizdaodjelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_oznakadnevnicaid_fkey FOREIGN KEY (oznakadnevnicaid) REFERENCES putninalozicjenikdnevnica(id);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziPostavke ADD CONSTRAINT putninalozipostavke_voziloid_fkey FOREIGN KEY (voziloid) REFERENCES putninalozivozila(id);
CREATE TRIGGER putninalozipostavke_revizija BEFORE INSERT OR UPDATE ON public.putninalozipostavke FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
