-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PutniNaloziStavkeRelacije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    RelacijaID uuid,
    PovratakNazad kwbit DEFAULT 0,
    BrojKm numeric(19,4),
    CijenaPoKm numeric(19,4),
    ValutaID uuid,
    Ukupno numeric(19,4) DEFAULT 0,
    PocetnoStanjeBrojila integer,
    ZavrsnoStanjeBrojila integer,
    DatumIVrijemeOdlaska timestamp without time zone,
    DatumIVrijemePovratka timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PutniNaloziStavkeRelacije ADD CONSTRAINT putninalozistavkerelacije_pkey PRIMARY KEY (id);
ALTER TABLE PutniNaloziStavkeRelacije ADD CONSTRAINT putninalozistavkerelacije_relacijaid_fkey FOREIGN KEY (relacijaid) REFERENCES putninalozirelacije(id);
ALTER TABLE PutniNaloziStavkeRelacije ADD CONSTRAINT putninalozistavkerelacije_valutaid_fkey FOREIGN KEY (valutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PutniNaloziStavkeRelacije ADD CONSTRAINT putninalozistavkerelacije_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES putninalozizaglavlja(id);
ALTER TABLE PutniNaloziStavkeRelacije ADD CONSTRAINT konacni_dba05389fd26 CHECK ((NOT (ARRAY[brojkm, cijenapokm, ukupno] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX putninalozistavkerelacije_zaglavlje ON public.putninalozistavkerelacije USING btree (zaglavljeid);
CREATE TRIGGER putninalozistavkerelacije_revizija BEFORE INSERT OR UPDATE ON public.putninalozistavkerelacije FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
