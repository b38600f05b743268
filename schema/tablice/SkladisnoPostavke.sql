-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE SkladisnoPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    KnjizenjeGodina integer,
    KnjizenjeOdDatuma timestamp without time zone,
    KnjizenjeDoDatuma timestamp without time zone,
    PrikazOdDatuma timestamp without time zone,
    PrikazDoDatuma timestamp without time zone,
    DefaultUlazniDokumentID uuid,
    DefaultIzlazniDokumentID uuid,
    DefaultDjelatnikID uuid,
    PravilaKnjizenjaDokumentID uuid,
    PravilaKnjizenjaKontoUkupnoID uuid,
    PravilaKnjizenjaKontoUkupnoStranaID uuid,
    PravilaKnjizenjaKontoPrihodID uuid,
    PravilaKnjizenjaKontoPrihodStranaID uuid,
    PravilaKnjizenjaKontoPDV10ID uuid,
    PravilaKnjizenjaKontoPDV10StranaID uuid,
    PravilaKnjizenjaKontoPDV22ID uuid,
    PravilaKnjizenjaKontoPDV22StranaID uuid,
    PravilaKnjizenjaKnjigaIRAID uuid,
    PravilaKnjizenjaOpis citext
);
ALTER TABLE SkladisnoPostavke ADD CONSTRAINT skladisnopostavke_pkey PRIMARY KEY (id);
CREATE INDEX skladisnopostavke_userid ON public.skladisnopostavke USING btree (userid);
CREATE TRIGGER skladisnopostavke_korisnika BEFORE INSERT OR DELETE OR UPDATE ON public.skladisnopostavke FOR EACH ROW EXECUTE FUNCTION trgpostavkekorisnikamodula();
