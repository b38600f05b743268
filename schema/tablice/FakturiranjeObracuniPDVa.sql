-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeObracuniPDVa (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    NamjenaID uuid,
    InicijalnaKnjigaIRAID uuid,
    InicijalniKontoID uuid,
    NeprofitnoInicijalnaKnjigaIRAID uuid,
    NeprofitnoInicijalniKontoID uuid,
    NeoporezivoTuzemniPrijenosPorezneObveze kwbit,
    NeoporezivoTuzemneIsporuke kwbit,
    NeoporezivoIzvozneIsporuke kwbit,
    NeoporezivoOstalaOslobodjenja kwbit,
    NeoporezivoIsporukeUDrugimClanicamaEU kwbit,
    NeoporezivoIsporukeDobaraUnutarEU kwbit,
    NeoporezivoObavljeneUslugeUnutarEU kwbit,
    NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH kwbit,
    NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU kwbit,
    NeoporezivoIsporukeNPSuEU kwbit,
    NeoporezivoCijeliRacunNePodlijezePDVu kwbit,
    TekstKodIspisaDokumenta citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FakturiranjeObracuniPDVa ADD CONSTRAINT fakturiranjeobracunipdva_pkey PRIMARY KEY (id);
