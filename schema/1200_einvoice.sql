-- What an outgoing e-invoice reads beside the sales document: the unit and payment codes of
-- the e-invoice code lists, and the extra e-invoice data of a sales document.
ALTER TABLE FakturiranjeJediniceMjere ADD COLUMN IF NOT EXISTS eOznaka citext;
ALTER TABLE FakturiranjeNaciniPlacanja ADD COLUMN IF NOT EXISTS KodNacinaPlacanja citext;
ALTER TABLE FakturiranjeZaglavljaDodatno
    ADD COLUMN IF NOT EXISTS InterniIdentifikatorKupca citext,
    ADD COLUMN IF NOT EXISTS IdentifikatorFakturiranogObjekta citext,
    ADD COLUMN IF NOT EXISTS IdentifikatorShemeFakturiranogDokumenta citext,
    ADD COLUMN IF NOT EXISTS ReferencaProjekta citext,
    ADD COLUMN IF NOT EXISTS ReferencaUgovora citext,
    ADD COLUMN IF NOT EXISTS ReferencaNalogaZaIsporuku citext,
    ADD COLUMN IF NOT EXISTS ReferencaPrimke citext,
    ADD COLUMN IF NOT EXISTS ReferencaOtpremnice citext,
    ADD COLUMN IF NOT EXISTS ReferencaJavnogNadmetanjaGrupeLota citext,
    ADD COLUMN IF NOT EXISTS RacunovodstvenaOznakaKupca citext,
    ADD COLUMN IF NOT EXISTS UvjetiPlacanja citext,
    ADD COLUMN IF NOT EXISTS DatumPorezneObaveze timestamp;
ALTER TABLE PoslovniPartneriKontakti ADD COLUMN IF NOT EXISTS OznakaMjestaTroska citext;
