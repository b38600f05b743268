-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Racuni (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Broj citext,
    Glavni kwbit,
    BankaID uuid,
    Swift citext,
    IspisiNaDokumentima kwbit,
    NeIspisujRacunPlatiteljaNaNalozimaZaPlacanje kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    PoslovniPartnerID uuid
);
ALTER TABLE Racuni ADD CONSTRAINT racuni_pkey PRIMARY KEY (id);
ALTER TABLE Racuni ADD CONSTRAINT racuni_bankaid_fkey FOREIGN KEY (bankaid) REFERENCES banke(id);
ALTER TABLE Racuni ADD CONSTRAINT racuni_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id) ON DELETE CASCADE;
ALTER TABLE Racuni ADD CONSTRAINT racuni_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id) ON DELETE CASCADE;
CREATE INDEX racuni_partner ON public.racuni USING btree (poslovnipartnerid);
CREATE INDEX racuni_ro ON public.racuni USING btree (radnaorganizacijaid);
CREATE TRIGGER trgracunisubjekta BEFORE INSERT OR DELETE OR UPDATE ON public.racuni FOR EACH ROW EXECUTE FUNCTION trgracunisubjekta();
