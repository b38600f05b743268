-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FisKatalog (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    KodUporabe citext,
    SzbID citext,
    NkID citext,
    NazivSredstva citext,
    DatumRegOd timestamp without time zone,
    DatumRegDo timestamp without time zone,
    RokZaProdajuIPrimjenuZaliha timestamp without time zone,
    NazivIPakiranjeSredstva citext,
    OdobrenaKolicina citext,
    VezaniSzbID citext,
    OpisSredstva citext,
    JedinicaMjere citext,
    RokZaProdajuZaliha timestamp without time zone,
    VlasnikRegistracije citext,
    TipPakiranja citext,
    DatumRegistracijePakiranjaOd timestamp without time zone,
    DatumRegistracijePakiranjaDo timestamp without time zone,
    Uporaba citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
ALTER TABLE FisKatalog ADD CONSTRAINT fiskatalog_pkey PRIMARY KEY (id);
CREATE INDEX fiskatalog_szbid_nkid ON public.fiskatalog USING btree (szbid, nkid);
