-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziStavkeDnevnice (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    DjelatnikID uuid,
    DatumIVrijemeOdlaska timestamp without time zone,
    DatumIVrijemePovratka timestamp without time zone,
    OznakaDnevnica citext,
    BrojSati integer,
    BrojDnevnica numeric(19,4),
    IznosDnevnice numeric(19,4),
    ValutaID uuid,
    UkupanIznos numeric(19,4) DEFAULT 0,
    TecajID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_tecajid_fkey FOREIGN KEY (tecajid) REFERENCES fakturiranjetecajevi(id);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES putninalozizaglavlja(id);
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT konacni_ef848711a0bc CHECK ((NOT (ARRAY[brojdnevnica, iznosdnevnice, ukupaniznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PutniNaloziStavkeDnevnice ADD CONSTRAINT putninalozistavkednevnice_oznakadnevnica_check CHECK ((length((oznakadnevnica)::text) <= 50));
CREATE INDEX putninalozistavkednevnice_zaglavlje ON public.putninalozistavkednevnice USING btree (zaglavljeid);
CREATE TRIGGER putninalozistavkednevnice_revizija BEFORE INSERT OR UPDATE ON public.putninalozistavkednevnice FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
