-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefKnjigaURAID uuid,
    DefKnjigaIRAID uuid,
    DefKnjigaURAGotID uuid,
    DefKnjigaDPID uuid,
    KnjigaURADonosID uuid,
    KnjigaIRADonosID uuid,
    KontoAmortizacijeID uuid,
    Predlosci kwbit,
    R2R2IznosKontoID uuid,
    R2R2PretporezKontoID uuid,
    R2R2Pretporez13KontoID uuid,
    R2R2Pretporez5KontoID uuid,
    R2IznosKontoID uuid,
    R2PretporezKontoID uuid,
    R2Pretporez13KontoID uuid,
    R2Pretporez5KontoID uuid,
    R2KnjigaURAID uuid,
    R2DokumentID uuid,
    AutomatskoKnjizenjeR2Racuna kwbit,
    ZatvaranjeOdstupanje numeric(19,4) DEFAULT 100
);
ALTER TABLE ObrtniciPostavke ADD CONSTRAINT obrtnicipostavke_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciPostavke ADD CONSTRAINT konacni_aa694e4f85e3 CHECK ((NOT (ARRAY[zatvaranjeodstupanje] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX obrtnicipostavke_userid ON public.obrtnicipostavke USING btree (userid);
CREATE TRIGGER obrtnicipostavke_pocetne BEFORE INSERT ON public.obrtnicipostavke FOR EACH ROW EXECUTE FUNCTION obrtnicipostavke_pocetne();
CREATE TRIGGER obrtnicipostavke_razdoblje BEFORE INSERT OR DELETE OR UPDATE OF knjizenjeoddatuma, knjizenjedodatuma, userid ON public.obrtnicipostavke FOR EACH ROW EXECUTE FUNCTION obrtnicipostavke_razdoblje();
