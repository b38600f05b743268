-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefKnjigaURAID uuid,
    DefKnjigaIRAID uuid,
    Predlosci kwbit,
    DefDokumentID uuid,
    DefDokBankovniIzvodiID uuid,
    DefDokUlazniRacuniID uuid,
    DefDokIzlazniRacuniID uuid,
    DefDokBlagajnaID uuid,
    DefDokDnevniPrometiID uuid,
    DefDokTemeljniceID uuid,
    Zatvaranje3DokumentID uuid,
    Zatvaranje3RasporedPrihodaKlasa3KontoID uuid,
    Zatvaranje3ObracunKlasa5KontoID uuid,
    Zatvaranje4DokumentID uuid,
    Zatvaranje4RasporedTroskovaKlasa4KontoID uuid,
    Zatvaranje4ObracunKlasa5KontoID uuid,
    R2R2IznosKontoID uuid,
    R2R2PretporezKontoID uuid,
    R2R2KnjigaURAID uuid,
    R2IznosKontoID uuid,
    R2PretporezKontoID uuid,
    R2KnjigaURAID uuid,
    R2DokumentID uuid,
    AutomatskoKnjizenjeR2Racuna kwbit,
    KontoZiroRacunaID uuid,
    KontoBlagajneID uuid,
    InicijalizacijaStavke kwbit,
    ZatvaranjeOdstupanje numeric(19,4),
    DefFondID uuid,
    UnosFonda kwbit
);
ALTER TABLE NeprofitnoPostavke ADD CONSTRAINT neprofitnopostavke_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoPostavke ADD CONSTRAINT konacni_aa694e4f85e3 CHECK ((NOT (ARRAY[zatvaranjeodstupanje] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX neprofitnopostavke_userid ON public.neprofitnopostavke USING btree (userid);
CREATE TRIGGER neprofitnopostavke_pocetne BEFORE INSERT ON public.neprofitnopostavke FOR EACH ROW EXECUTE FUNCTION neprofitnopostavke_pocetne();
CREATE TRIGGER neprofitnopostavke_razdoblje BEFORE INSERT OR DELETE OR UPDATE OF knjizenjeoddatuma, knjizenjedodatuma, userid ON public.neprofitnopostavke FOR EACH ROW EXECUTE FUNCTION neprofitnopostavke_razdoblje();
