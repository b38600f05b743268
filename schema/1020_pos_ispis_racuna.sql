-- What the receipt printer's text reads of till receipts, tills, cards and the card terminal.
-- Other modules may have added some of these columns first; each is added only when missing.

ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS Napomena citext,
    ADD COLUMN IF NOT EXISTS Opis1 citext,
    ADD COLUMN IF NOT EXISTS Opis2 citext,
    ADD COLUMN IF NOT EXISTS Opis3 citext,
    ADD COLUMN IF NOT EXISTS Opis4 citext,
    ADD COLUMN IF NOT EXISTS Opis5 citext,
    ADD COLUMN IF NOT EXISTS Opis6 citext,
    ADD COLUMN IF NOT EXISTS Pozicija integer,
    ADD COLUMN IF NOT EXISTS KarticaID uuid,
    ADD COLUMN IF NOT EXISTS StatusPlaceno kwbit,
    ADD COLUMN IF NOT EXISTS NagradaGotovina numeric(19,4),
    ADD COLUMN IF NOT EXISTS NagradaKartice numeric(19,4),
    ADD COLUMN IF NOT EXISTS NagradaOstalo numeric(19,4),
    ADD COLUMN IF NOT EXISTS FisNagradaDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisZastitniKodJeBezPotpisa kwbit,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp;

ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS IzlazniRabatPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlazniRabatIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaCijena numeric(19,4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS IzlaznaOsnovnaCijenaSPDVom numeric(19,4),
    ADD COLUMN IF NOT EXISTS NamjenaID uuid;

ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS TekstNaRacunu citext,
    ADD COLUMN IF NOT EXISTS SirinaRedaZaIspisTXTRacuna integer,
    ADD COLUMN IF NOT EXISTS NeIspisujFiskalniQrKodNaPosPrinteru kwbit,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosRnData citext,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosRnTekst citext,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosKalkulatorRnData citext,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosKalkulatorRnTekst citext,
    ADD COLUMN IF NOT EXISTS IspisQrCodeKalkulatorPovrataNovca kwbit,
    ADD COLUMN IF NOT EXISTS IspisTecajaManjimSlovima kwbit,
    ADD COLUMN IF NOT EXISTS DefNaDokumentNacinPlacanjaID uuid,
    ADD COLUMN IF NOT EXISTS FiskalnaOznakaBlagajne citext;

ALTER TABLE FakturiranjeKartice
    ADD COLUMN IF NOT EXISTS IspisiKeksPayQRCode kwbit,
    ADD COLUMN IF NOT EXISTS KeksPayTekst citext,
    ADD COLUMN IF NOT EXISTS KeksPaySlika citext;

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS KeksPayNaGotovinskiRacun kwbit,
    ADD COLUMN IF NOT EXISTS BrojeviNarudzbeAktivni kwbit;

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS LogoDnoPOS citext,
    ADD COLUMN IF NOT EXISTS ProdajaRokPlacanjaDana integer,
    ADD COLUMN IF NOT EXISTS ZiroRacun citext;

ALTER TABLE POSBlagajnaZaglavljaPaymentPOS
    ADD COLUMN IF NOT EXISTS POSBlagajnaZaglavljaID uuid,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS DatumVrijemeTransakcije timestamp,
    ADD COLUMN IF NOT EXISTS NazivTerminala citext,
    ADD COLUMN IF NOT EXISTS TrgovacMID citext,
    ADD COLUMN IF NOT EXISTS PAN citext,
    ADD COLUMN IF NOT EXISTS IznosTransakcije numeric(19,4),
    ADD COLUMN IF NOT EXISTS EMVAIdentifikator citext,
    ADD COLUMN IF NOT EXISTS EMVCVM citext,
    ADD COLUMN IF NOT EXISTS EMVANaziv citext,
    ADD COLUMN IF NOT EXISTS EMVTRezultatVertifikacije citext,
    ADD COLUMN IF NOT EXISTS BrojSerije citext,
    ADD COLUMN IF NOT EXISTS BrojPotvrde citext,
    ADD COLUMN IF NOT EXISTS PovratniKodAutorizacije citext;

-- The order number a business unit hands out, printed on kitchen and bar slips.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS BrojNarudzbe integer;
