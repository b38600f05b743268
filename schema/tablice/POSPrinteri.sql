-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSPrinteri (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka integer,
    Naziv citext,
    NazivPrintera citext,
    KodnaStranica citext,
    EscKodLadice citext,
    MarginaLijevo integer,
    MarginaDesno integer,
    MarginaGore integer,
    MarginaDolje integer,
    PonistiFooter kwbit,
    NeVracajPostavkePrintera kwbit,
    POSRacunZaglavlje citext,
    POSRacunStavke citext,
    POSRacunPodnozje citext,
    POSSaldoZakljucakZaglavlje citext,
    POSSaldoZakljucakPodnozje citext,
    POSNarudzbenicaKuhinjiZaglavlje citext,
    POSNarudzbenicaKuhinjiStavke citext,
    POSNarudzbenicaKuhinjiPodnozje citext,
    POSNarudzbenicaSankuZaglavlje citext,
    POSNarudzbenicaSankuStavke citext,
    POSNarudzbenicaSankuPodnozje citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE POSPrinteri ADD CONSTRAINT posprinteri_pkey PRIMARY KEY (id);
