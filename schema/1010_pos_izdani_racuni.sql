-- Issued till receipts as the payment dialog writes them, and the sales documents they are
-- booked into. Other modules may have added some of these columns first; each is added only
-- when missing.

ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS BrojNarudzbe integer,
    ADD COLUMN IF NOT EXISTS BrojPratecegDokumenta integer,
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StorniranoZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS FakturiraID uuid,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid,
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19,4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS Odgoda numeric(19,4),
    ADD COLUMN IF NOT EXISTS Uplata numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosUkupnoPotrazuje numeric(19,4),
    ADD COLUMN IF NOT EXISTS IznosNaDokument numeric(19,4),
    ADD COLUMN IF NOT EXISTS KarticaID uuid,
    ADD COLUMN IF NOT EXISTS GeneriranFakturiranjeZaglavljaID uuid,
    ADD COLUMN IF NOT EXISTS Opis4 citext,
    ADD COLUMN IF NOT EXISTS Pozicija integer;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS RobaNaziv citext,
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4);
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS PoslovniPartnerID uuid,
    ADD COLUMN IF NOT EXISTS StatusKnjizenjaID uuid,
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19,4),
    ADD COLUMN IF NOT EXISTS Valuta timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp;
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS RobaID uuid,
    ADD COLUMN IF NOT EXISTS RobaNaziv citext,
    ADD COLUMN IF NOT EXISTS IzlaznaKolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniRabatPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaNabavnaCijenaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaDodanuVrijednostPosto numeric(19,4);
ALTER TABLE FakturiranjeStavkeAtributi
    ADD COLUMN IF NOT EXISTS StavkaID uuid,
    ADD COLUMN IF NOT EXISTS AtributID uuid,
    ADD COLUMN IF NOT EXISTS AtributStavkaID uuid,
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4);
ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS FiskalnaOznakaBlagajne citext;

-- The receipts of a till are found by their collective sales document and line when a
-- receipt of the same day is booked.
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Roba ON FakturiranjeStavke (ZaglavljeID, RobaID);
