-- The small shared code lists the registers pick from: tax offices and their branches,
-- municipalities, payment purpose codes, projects, exchange rates, and the columns the
-- code-list registers show. Tables are created only when missing, columns added only when
-- missing.

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PorezneUprave', 'PorezneUpraveIspostave', 'Opcine', 'NaloziSifreNamjena',
                             'FinancijskoProjekti', 'FakturiranjeTecajevi', 'FakturiranjeValute', 'Valute',
                             'ValuteTecajevi', 'Banke', 'Drzave', 'Zupanije', 'Poste', 'NaloziVrsteOsobnihPrimanja'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
    END LOOP;
END $$;

ALTER TABLE PorezneUprave ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE PorezneUpraveIspostave
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Broj citext,
    ADD COLUMN IF NOT EXISTS PoreznaUpravaID uuid REFERENCES PorezneUprave (ID);
ALTER TABLE Opcine
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS PoreznaUpravaIspostavaID uuid,
    ADD COLUMN IF NOT EXISTS SifraOpcineREGOS citext,
    ADD COLUMN IF NOT EXISTS Sifra_5 citext,
    ADD COLUMN IF NOT EXISTS VirmanBrojRacunaPrimatelja citext,
    ADD COLUMN IF NOT EXISTS VirmanSifraOpisaPlacanja citext,
    ADD COLUMN IF NOT EXISTS VirmanPrimateljSifraNamjeneID uuid,
    ADD COLUMN IF NOT EXISTS PrirezPostotak double precision;
ALTER TABLE NaloziSifreNamjena
    ADD COLUMN IF NOT EXISTS Sifra citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Klasifikacija citext,
    ADD COLUMN IF NOT EXISTS Definicija citext;
ALTER TABLE FinancijskoProjekti
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE FakturiranjeTecajevi
    ADD COLUMN IF NOT EXISTS Datum timestamp,
    ADD COLUMN IF NOT EXISTS ValutaID uuid,
    ADD COLUMN IF NOT EXISTS Tecaj double precision,
    ADD COLUMN IF NOT EXISTS SrednjiTecaj double precision;
ALTER TABLE FakturiranjeValute
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS TroslovnaOznaka citext;
ALTER TABLE Banke
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS SWIFT citext,
    ADD COLUMN IF NOT EXISTS PlaceVirmanZaduzenjeModel citext,
    ADD COLUMN IF NOT EXISTS PlaceVirmanPrimateljModel citext,
    ADD COLUMN IF NOT EXISTS PlaceVirmanPrimateljPozivNaBroj citext,
    ADD COLUMN IF NOT EXISTS PlaceVirmanBrojRacunaPrimatelja citext,
    ADD COLUMN IF NOT EXISTS PlaceVirmanSifraOpisaPlacanja citext,
    ADD COLUMN IF NOT EXISTS PlaceSkupniVirman kwbit,
    ADD COLUMN IF NOT EXISTS ZbrojniNalogPrikazUstege kwbit,
    ADD COLUMN IF NOT EXISTS DrugiDohociVirmanZaduzenjeModel citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociVirmanPrimateljModel citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociVirmanPrimateljPozivNaBroj citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociVirmanBrojRacunaPrimatelja citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociVirmanSifraOpisaPlacanja citext,
    ADD COLUMN IF NOT EXISTS DrugiDohociSkupniVirman kwbit;
ALTER TABLE Poste
    ADD COLUMN IF NOT EXISTS Broj citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE NaloziVrsteOsobnihPrimanja
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS SifraOpisaPlacanja citext;
