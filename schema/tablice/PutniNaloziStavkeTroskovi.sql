-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziStavkeTroskovi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    Opis citext NOT NULL,
    Iznos numeric(19,4) DEFAULT 0,
    ValutaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziStavkeTroskovi ADD CONSTRAINT putninalozistavketroskovi_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziStavkeTroskovi ADD CONSTRAINT putninalozistavketroskovi_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkeTroskovi ADD CONSTRAINT putninalozistavketroskovi_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES putninalozizaglavlja(id);
ALTER TABLE PutniNaloziStavkeTroskovi ADD CONSTRAINT konacni_b7ffffdb655e CHECK ((NOT (ARRAY[iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PutniNaloziStavkeTroskovi ADD CONSTRAINT putninalozistavketroskovi_opis_check CHECK ((length((opis)::text) <= 50));
CREATE INDEX putninalozistavketroskovi_zaglavlje ON public.putninalozistavketroskovi USING btree (zaglavljeid);
CREATE TRIGGER putninalozistavketroskovi_revizija BEFORE INSERT OR UPDATE ON public.putninalozistavketroskovi FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
