-- Receipts of the till and sales documents as the fiscal module writes and reads them: the
-- ordering back end's receipts of table positions, subsequent fiscalization, tips and card
-- transactions, and the fiscal service settings of PostavkeOpce. The owning modules may
-- have added these columns first; each is added only when missing.

CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS POSBlagajnaStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS FakturiranjeStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS POSBlagajnaBlagajne (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS FakturiranjeKartice (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS PosBlagajnaSmjenaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Popust1 numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust2 numeric(19,4),
    ADD COLUMN IF NOT EXISTS FisOznakaNaknadneDostave kwbit,
    ADD COLUMN IF NOT EXISTS FisOznakaParagonRacuna citext,
    ADD COLUMN IF NOT EXISTS FisZastitniKodJeBezPotpisa kwbit,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisSpecificnaNamjena citext,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS Opis3 citext,
    ADD COLUMN IF NOT EXISTS Opis5 citext,
    ADD COLUMN IF NOT EXISTS Opis6 citext,
    ADD COLUMN IF NOT EXISTS PotvrdiZapis kwbit,
    ADD COLUMN IF NOT EXISTS PotvrdiObradu kwbit,
    ADD COLUMN IF NOT EXISTS NagradaGotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS NagradaKartice numeric(19,4),
    ADD COLUMN IF NOT EXISTS NagradaDjelatnikID uuid,
    ADD COLUMN IF NOT EXISTS FisNagradaDatumVrijemeIzdavanja timestamp;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS NamjenaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS IzlazniRabatPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniRabatCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniRabatIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijenaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenik numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenikSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijenaSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS GeneriranFakturiranjeStavkeID uuid,
    ADD COLUMN IF NOT EXISTS PopustPostoNaStavku numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust1PostoNaRacun numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust2PostoNaRacun numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS OznakaPratecegDokumenta citext,
    ADD COLUMN IF NOT EXISTS MjestoTroskaID uuid,
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19,4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS Odgoda numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosNaDokument numeric(19,4),
    ADD COLUMN IF NOT EXISTS Uplata numeric(19,4),
    ADD COLUMN IF NOT EXISTS PoslovniPartnerKontaktID uuid,
    ADD COLUMN IF NOT EXISTS PoslovniPartner citext,
    ADD COLUMN IF NOT EXISTS NacinPlacanjaID uuid,
    ADD COLUMN IF NOT EXISTS FakturiraID uuid,
    ADD COLUMN IF NOT EXISTS FisZastitniKodJeBezPotpisa kwbit,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisOznakaNaknadneDostave kwbit,
    ADD COLUMN IF NOT EXISTS NagradaGotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS NagradaKartice numeric(19,4);
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS NamjenaID uuid,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS IzlazniRabatCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniRabatIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuID uuid,
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenik numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijenaCjenikSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijenaSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS GeneriranFakturiranjeStavkeID uuid,
    ADD COLUMN IF NOT EXISTS PopustPostoNaStavku numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust1PostoNaRacun numeric(19,4),
    ADD COLUMN IF NOT EXISTS Popust2PostoNaRacun numeric(19,4);
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Zaglavlje ON FakturiranjeStavke (ZaglavljeID);

CREATE TABLE IF NOT EXISTS POSBlagajnaStavkeSerijskiBrojevi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    StavkaID uuid, SerijskiBroj citext, Kolicina numeric(19,4), Opis citext);
CREATE TABLE IF NOT EXISTS POSBlagajnaStavkeAtributi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    StavkaID uuid, AtributID uuid, AtributStavkaID uuid, Kolicina numeric(19,4), Opis citext);
CREATE TABLE IF NOT EXISTS FakturiranjeStavkeAtributi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStavkeAtributi
    ADD COLUMN IF NOT EXISTS Opis citext;

ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS DefDokumentFakturiranjaID uuid,
    ADD COLUMN IF NOT EXISTS DefNaDokumentNacinPlacanjaID uuid,
    ADD COLUMN IF NOT EXISTS DefDokumentNaKreditID uuid;
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS PrikazUPOSBlagajni kwbit,
    ADD COLUMN IF NOT EXISTS FiskalizirajKaoPrateciDokument kwbit,
    ADD COLUMN IF NOT EXISTS OmogucenaProdajaNaTransakcijski kwbit;
ALTER TABLE FakturiranjeKartice
    ADD COLUMN IF NOT EXISTS PayPosTerminalAktivan kwbit;
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS ProizvodnjaDokumentZaduzenjaID uuid;
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS Proizvod kwbit,
    ADD COLUMN IF NOT EXISTS Poluproizvod kwbit,
    ADD COLUMN IF NOT EXISTS IzvedenaRoba kwbit,
    ADD COLUMN IF NOT EXISTS DozvoljeniOdlazakUMinus kwbit;
ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS FisSOAP_URL citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Port integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_Action citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Timeout integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_URL_Test citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Port_Test integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_Action_Test citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Timeout_Test integer,
    ADD COLUMN IF NOT EXISTS FisTrenutnoArhiviranjeXMLuZIP kwbit,
    ADD COLUMN IF NOT EXISTS FisAdresaRutera citext,
    ADD COLUMN IF NOT EXISTS FisTimeoutZatvaranjaForme integer,
    ADD COLUMN IF NOT EXISTS FisTimeoutStatusa integer,
    ADD COLUMN IF NOT EXISTS IskljuciSlanjeObavjestiWelmoWeb kwbit;

-- The receipt a stored card-terminal transaction was paid for (the zero key until then).
CREATE TABLE IF NOT EXISTS POSBlagajnaZaglavljaPaymentPOS (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE POSBlagajnaZaglavljaPaymentPOS
    ADD COLUMN IF NOT EXISTS POSBlagajnaZaglavljaID uuid DEFAULT '00000000-0000-0000-0000-000000000000';
