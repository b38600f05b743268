-- Columns the fiscalization checks and the counts of unfiscalized receipts read, where their
-- owning modules have not created them yet.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS FisOznakaZatvaranja citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaZahtjevXML citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaOdgovorXML citext;
ALTER TABLE FakturiranjeDokumenti
    ADD COLUMN IF NOT EXISTS OmogucenaProdajaNaTransakcijski kwbit;
ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS OmogucenaProdajaNaTransakcijski kwbit;
ALTER TABLE PoslovniPartneri
    ADD COLUMN IF NOT EXISTS NeSaljiERacune kwbit;
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS ElectronicID citext,
    ADD COLUMN IF NOT EXISTS DravikElectronicID citext,
    ADD COLUMN IF NOT EXISTS FisJIR citext,
    ADD COLUMN IF NOT EXISTS FisZastitniKodIzdavatelja citext,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeIzdavanja timestamp,
    ADD COLUMN IF NOT EXISTS Gotovina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kartice numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Kredit numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Cekovi numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Ostalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT clock_timestamp();
ALTER TABLE PostavkeOpce
    ADD COLUMN IF NOT EXISTS FisSOAP_Timeout integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_URL citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Port integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_Action citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Timeout_Test integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_URL_Test citext,
    ADD COLUMN IF NOT EXISTS FisSOAP_Port_Test integer,
    ADD COLUMN IF NOT EXISTS FisSOAP_Action_Test citext,
    ADD COLUMN IF NOT EXISTS FisTrenutnoArhiviranjeXMLuZIP kwbit,
    ADD COLUMN IF NOT EXISTS FisTimeoutZatvaranjaForme integer,
    ADD COLUMN IF NOT EXISTS FisTimeoutStatusa integer;
