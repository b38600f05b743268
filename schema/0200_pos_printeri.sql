-- Receipt printers of the till, shared by all business entities, and the columns of the
-- general settings row that the initial data fills (mail server, report header, receipt
-- templates).

CREATE TABLE IF NOT EXISTS POSPrinteri (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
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
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext
);

ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS EMailServer citext;
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS IzvjestajZaglavlje citext;
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS POSRacunZaglavlje citext;
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS POSRacunStavke citext;
ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS POSRacunPodnozje citext;
