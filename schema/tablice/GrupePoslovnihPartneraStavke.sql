-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE GrupePoslovnihPartneraStavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    ZaglavljeID uuid NOT NULL,
    RedniBroj integer,
    PoslovniPartnerID uuid,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE GrupePoslovnihPartneraStavke ADD CONSTRAINT pk_grupeposlovnihpartnerastavke PRIMARY KEY (id);
ALTER TABLE GrupePoslovnihPartneraStavke ADD CONSTRAINT grupeposlovnihpartnerastavke_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id);
ALTER TABLE GrupePoslovnihPartneraStavke ADD CONSTRAINT grupeposlovnihpartnerastavke_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES grupeposlovnihpartnerazaglavlja(id) ON DELETE CASCADE;
CREATE INDEX grupeposlovnihpartnerastavke_zaglavlje ON public.grupeposlovnihpartnerastavke USING btree (zaglavljeid, rednibroj);
