-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ProizvodnjaPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefaultDjelatnikID uuid,
    DefaultIzlazniDokumentID uuid,
    DefaultRadniNalogZaObraduID uuid,
    DefaultNarudzbenicaID uuid,
    DefaultPredlozakNarudzbeniceID uuid,
    DefaultUlazniDokumentID uuid,
    DefaultPrimkaRadniNalogProizvodnjeID uuid,
    DefaultPredatnicaProizvodnjeID uuid
);
ALTER TABLE ProizvodnjaPostavke ADD CONSTRAINT proizvodnjapostavke_pkey PRIMARY KEY (id);
CREATE INDEX proizvodnjapostavke_userid ON public.proizvodnjapostavke USING btree (userid);
CREATE TRIGGER proizvodnjapostavke_korisnika BEFORE INSERT OR DELETE OR UPDATE ON public.proizvodnjapostavke FOR EACH ROW EXECUTE FUNCTION trgpostavkekorisnikamodula();
