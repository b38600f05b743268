-- Network clients: the settings of outside APIs, what the product web service reports
-- of business units, and the phytosanitary catalogue and sales report.

ALTER TABLE PostavkeAPI
    ADD COLUMN IF NOT EXISTS ApiKorisnickoIme citext,
    ADD COLUMN IF NOT EXISTS ApiLozinka citext,
    ADD COLUMN IF NOT EXISTS TrajniKolacici kwbit,
    ADD COLUMN IF NOT EXISTS JsonPorukeIOdgovori kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;
CREATE UNIQUE INDEX IF NOT EXISTS PostavkeAPI_Naziv ON PostavkeAPI (Naziv);

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS ZadnjaVerzijaWelmoaRobno citext,
    ADD COLUMN IF NOT EXISTS ZadnjaVerzijaWelmoaUgostiteljstvo citext,
    ADD COLUMN IF NOT EXISTS ZadnjaVerzijaWelmoaKnjigovodstvo citext;

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS UlicaIBroj citext,
    ADD COLUMN IF NOT EXISTS PostaID uuid,
    ADD COLUMN IF NOT EXISTS DatumWebService timestamp,
    ADD COLUMN IF NOT EXISTS FisAdresaUlica citext,
    ADD COLUMN IF NOT EXISTS FisAdresaKucniBroj citext,
    ADD COLUMN IF NOT EXISTS FisAdresaDodatakKucnomBroju citext,
    ADD COLUMN IF NOT EXISTS FisAdresaBrojPoste citext,
    ADD COLUMN IF NOT EXISTS FisAdresaNaselje citext,
    ADD COLUMN IF NOT EXISTS FisAdresaOpcina citext,
    ADD COLUMN IF NOT EXISTS FisRadnoVrijeme citext,
    ADD COLUMN IF NOT EXISTS FisOznakaZatvaranja citext,
    ADD COLUMN IF NOT EXISTS FisOznakaSlijednosti citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaCertifikat citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatFile citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatPass citext,
    ADD COLUMN IF NOT EXISTS FisNoviEncodeDecodePass kwbit;

ALTER TABLE FakturiranjeStavke ADD COLUMN IF NOT EXISTS RobaNaziv citext;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS RobaNaziv citext,
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijena numeric(19,4);

ALTER TABLE FisKatalog
    ADD COLUMN IF NOT EXISTS SzbID citext,
    ADD COLUMN IF NOT EXISTS NkID citext,
    ADD COLUMN IF NOT EXISTS NazivSredstva citext,
    ADD COLUMN IF NOT EXISTS DatumRegOd timestamp,
    ADD COLUMN IF NOT EXISTS DatumRegDo timestamp,
    ADD COLUMN IF NOT EXISTS RokZaProdajuIPrimjenuZaliha timestamp,
    ADD COLUMN IF NOT EXISTS NazivIPakiranjeSredstva citext,
    ADD COLUMN IF NOT EXISTS OdobrenaKolicina citext;
ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS OpasnaKemikalija kwbit;
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Opis4 citext,
    ADD COLUMN IF NOT EXISTS FitoPotrebnaPrijavaProdaje kwbit,
    ADD COLUMN IF NOT EXISTS FitoPotvrdaPrijaveProdaje kwbit,
    ADD COLUMN IF NOT EXISTS FitoDatumVrijemePrijaveProdaje timestamp;

ALTER TABLE Postavke
    ADD COLUMN IF NOT EXISTS VrijemeLokacija1 citext,
    ADD COLUMN IF NOT EXISTS VrijemeLokacija2 citext;
