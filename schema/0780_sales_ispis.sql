-- Printing of sales documents: the print options of document kinds, the header, card and
-- settings columns the printed page reads, and the tables of work types, serial numbers and
-- work-order subjects. Every column is added only when missing.

ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS IspisPoredakStavaka citext,
    ADD COLUMN IF NOT EXISTS IspisRobaOznaka kwbit,
    ADD COLUMN IF NOT EXISTS IspisRobaBarCode kwbit,
    ADD COLUMN IF NOT EXISTS IspisRobaKataloskaOznaka kwbit,
    ADD COLUMN IF NOT EXISTS IspisKontaktPodataka kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujKPD kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujVezneDokumente kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujOpis1 kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujOpis2 kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujNaziv2Robe kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujNaziv3Robe kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujMasuUzStavku kwbit,
    ADD COLUMN IF NOT EXISTS IspisNeIspisujLogotip kwbit,
    ADD COLUMN IF NOT EXISTS IspisRobaSlike kwbit,
    ADD COLUMN IF NOT EXISTS TekstZaglavlja citext,
    ADD COLUMN IF NOT EXISTS TekstZaglavljaEngleski citext,
    ADD COLUMN IF NOT EXISTS TekstPodnozja citext,
    ADD COLUMN IF NOT EXISTS TekstPodnozjaEngleski citext,
    ADD COLUMN IF NOT EXISTS IspisNaEngleskom kwbit,
    ADD COLUMN IF NOT EXISTS IspisStavakaNaNovojStranici kwbit,
    ADD COLUMN IF NOT EXISTS TekstPodnozjaIspisiNaNovojStranici kwbit,
    ADD COLUMN IF NOT EXISTS TekstPodnozjaIspisiIspodZaglavlja kwbit,
    ADD COLUMN IF NOT EXISTS IspisiHtmlNaPosPrinter kwbit,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosRnData citext,
    ADD COLUMN IF NOT EXISTS QrCodePodnozjePosRnTekst citext,
    ADD COLUMN IF NOT EXISTS IspisiSlikuPodnozjaRacuna kwbit,
    ADD COLUMN IF NOT EXISTS IspisValutaKonverzija kwbit,
    ADD COLUMN IF NOT EXISTS IspisStavkeValutaKonverzija kwbit,
    ADD COLUMN IF NOT EXISTS BrojRedovaRazmakaIspodAdreseNaRacunu integer,
    ADD COLUMN IF NOT EXISTS IspisPDF417koda kwbit,
    ADD COLUMN IF NOT EXISTS IspisQRkoda kwbit,
    ADD COLUMN IF NOT EXISTS IspisKolicinaBezIznosa kwbit;

CREATE TABLE IF NOT EXISTS ServisPredmetiRadnihNaloga (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ServisPredmetiRadnihNaloga
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS SerijskiBroj citext,
    ADD COLUMN IF NOT EXISTS PredmetUGaranciji kwbit,
    ADD COLUMN IF NOT EXISTS ServisPredmetRadnogNalogaID uuid,
    ADD COLUMN IF NOT EXISTS KarticaID uuid;

ALTER TABLE FakturiranjeKartice
    ADD COLUMN IF NOT EXISTS IspisiKeksPayQRCode kwbit,
    ADD COLUMN IF NOT EXISTS KeksPayTekst citext,
    ADD COLUMN IF NOT EXISTS KeksPaySlika citext;

ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS DatumPocetkaIspisaFiskalnogQrKoda timestamp;

ALTER TABLE FakturiranjeZaglavljaReference
    ADD COLUMN IF NOT EXISTS Iznos numeric(19,4),
    ADD COLUMN IF NOT EXISTS Storniranje kwbit;

ALTER TABLE FakturiranjeZaglavljaDodatno
    ADD COLUMN IF NOT EXISTS IznosPlacenoUnaprijed numeric(19,4);

ALTER TABLE FakturiranjeVrstePoslaZaglavlja
    ADD COLUMN IF NOT EXISTS PutanjaDoSlike citext;

-- The work types of one document (a work order's list of jobs).
CREATE TABLE IF NOT EXISTS FakturiranjeZaglavljaVrstePosla (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeZaglavljaVrstePosla
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid,
    ADD COLUMN IF NOT EXISTS RedniBroj integer,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Opis citext;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavljaVrstePosla_ZaglavljeID
    ON FakturiranjeZaglavljaVrstePosla (ZaglavljeID);

-- Serial numbers of a sales document line.
CREATE TABLE IF NOT EXISTS FakturiranjeStavkeSerijskiBrojevi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeStavkeSerijskiBrojevi
    ADD COLUMN IF NOT EXISTS StavkaID uuid,
    ADD COLUMN IF NOT EXISTS SerijskiBroj citext,
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4),
    ADD COLUMN IF NOT EXISTS Opis citext;
CREATE INDEX IF NOT EXISTS FakturiranjeStavkeSerijskiBrojevi_StavkaID
    ON FakturiranjeStavkeSerijskiBrojevi (StavkaID);
