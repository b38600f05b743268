-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE BlagajnaPostavke (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    UserID integer NOT NULL,
    Godina integer,
    DefBlagajnaID uuid,
    PravilaKnjizenjaDokumentID uuid,
    PravilaKnjizenjaKontoUkupnoID uuid,
    PravilaKnjizenjaUkupnoDugovna kwbit,
    PravilaKnjizenjaUkupnoPotrazna kwbit,
    PravilaKnjizenjaKontoPDV10ID uuid,
    PravilaKnjizenjaKontoPDV10StranaID uuid,
    PravilaKnjizenjaKontoPDV22ID uuid,
    PravilaKnjizenjaKontoPDV22StranaID uuid,
    PravilaKnjizenjaKontoPDV23ID uuid,
    PravilaKnjizenjaKontoPDV23StranaID uuid,
    PravilaKnjizenjaOpis citext,
    PravilaKnjizenjaKnjigaID uuid,
    PravilaKnjizenjaNeDodavatiPDVKodPrihoda kwbit,
    NeprofitnoPravilaKnjizenjaDokumentID uuid,
    NeprofitnoPravilaKnjizenjaUkupnoKontoID uuid,
    NeprofitnoPravilaKnjizenjaUkupnoDugovna kwbit,
    NeprofitnoPravilaKnjizenjaUkupnoPotrazna kwbit,
    NeprofitnoPravilaKnjizenjaPDV10KontoID uuid,
    NeprofitnoPravilaKnjizenjaPDV10StranaID uuid,
    NeprofitnoPravilaKnjizenjaPDV22KontoID uuid,
    NeprofitnoPravilaKnjizenjaPDV22StranaID uuid,
    NeprofitnoPravilaKnjizenjaPDV23KontoID uuid,
    NeprofitnoPravilaKnjizenjaPDV23StranaID uuid,
    NeprofitnoPravilaKnjizenjaOpis citext,
    NeprofitnoPravilaKnjizenjaKnjigaIRAID uuid,
    NeprofitnoPravilaKnjizenjaNeDodavatiPDVKodPrihoda kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE BlagajnaPostavke ADD CONSTRAINT blagajnapostavke_pkey PRIMARY KEY (id);
CREATE INDEX blagajnapostavke_userid ON public.blagajnapostavke USING btree (userid);
CREATE TRIGGER blagajnapostavke_pocetne BEFORE INSERT ON public.blagajnapostavke FOR EACH ROW EXECUTE FUNCTION blagajnapostavke_pocetne();
