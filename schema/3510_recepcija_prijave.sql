-- Check-in, check-out, the guest book and its code lists: the border crossings, the kinds of
-- personal documents, the organisations of arrival and the tourist-tax categories with their
-- payment factors, the stay columns that point to them, and one guest-book number per year.

CREATE TABLE IF NOT EXISTS GranicniPrijelazi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS VrsteOsobnihDokumenata (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
CREATE TABLE IF NOT EXISTS KategorijeBoravisnePristojbe (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE GranicniPrijelazi
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE VrsteOsobnihDokumenata
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE KategorijeBoravisnePristojbe
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KoeficijentPlacanja numeric(19, 4);
CREATE TABLE IF NOT EXISTS TuristOrganizacijaDolaska (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE TuristOrganizacijaDolaska
    ADD COLUMN IF NOT EXISTS CodeMI citext,
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS Aktivna kwbit;
ALTER TABLE TuristickeAgencije
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE GranicniPrijelazi
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE VrsteOsobnihDokumenata
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE KategorijeBoravisnePristojbe
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE TuristOrganizacijaDolaska
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT localtimestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- The check-in keeps its moment, the check-out's day as the till reads it and its time.
ALTER TABLE PoslovniPartneriKontakti
    ALTER COLUMN BoravakOdDatuma TYPE timestamp,
    ALTER COLUMN BoravakDoDatuma TYPE timestamp;
ALTER TABLE PoslovniPartneriKontakti
    ADD COLUMN IF NOT EXISTS Prijavljen kwbit,
    ADD COLUMN IF NOT EXISTS VrstaOsobnogDokumentaID uuid REFERENCES VrsteOsobnihDokumenata (ID),
    ADD COLUMN IF NOT EXISTS GranicniPrijelazID uuid REFERENCES GranicniPrijelazi (ID),
    ADD COLUMN IF NOT EXISTS OrganizacijaDolaskaID uuid REFERENCES TuristOrganizacijaDolaska (ID),
    ADD COLUMN IF NOT EXISTS KategorijaBoravisnePristojbeID uuid REFERENCES KategorijeBoravisnePristojbe (ID);

-- The guest book numbers its guests once per calendar year: two workstations that proposed the
-- same number cannot both keep it.
CREATE UNIQUE INDEX IF NOT EXISTS PoslovniPartneriKontakti_KnjigaGostiju
    ON PoslovniPartneriKontakti ((CAST(EXTRACT(YEAR FROM KnjigaGostijuDatum) AS integer)), KnjigaGostijuRedniBroj)
    WHERE KnjigaGostijuRedniBroj IS NOT NULL;

-- The tourist-tax categories the age rule picks (Zakon o turističkoj pristojbi, NN 52/19, čl. 19:
-- children under 12 pay none, from 12 to 18 half), the document kinds and arrival organisations
-- of Croatian guest registration, and the country's border crossings at the Union's outer border
-- and its international airports and ports.
INSERT INTO KategorijeBoravisnePristojbe (Oznaka, Naziv, KoeficijentPlacanja)
SELECT v.Oznaka, v.Naziv, v.Koeficijent
  FROM (VALUES ('1', 'Djeca do 12 godina (oslobođeni plaćanja)', 0.0),
               ('2', 'Djeca od 12 do 18 godina (50 %)', 0.5),
               ('14', 'Osobe od 18 godina (puni iznos)', 1.0)) v(Oznaka, Naziv, Koeficijent)
 WHERE NOT EXISTS (SELECT 1 FROM KategorijeBoravisnePristojbe k WHERE k.Oznaka = v.Oznaka);
INSERT INTO VrsteOsobnihDokumenata (Oznaka, Naziv)
SELECT v.Oznaka, v.Naziv
  FROM (VALUES ('OI', 'Osobna iskaznica (domaća)'),
               ('PU', 'Putovnica (domaća)'),
               ('OS', 'Osobna iskaznica (strana)'),
               ('PS', 'Putovnica (strana)'),
               ('VD', 'Vozačka dozvola'),
               ('BI', 'Boravišna iskaznica'),
               ('OD', 'Ostali dokumenti')) v(Oznaka, Naziv)
 WHERE NOT EXISTS (SELECT 1 FROM VrsteOsobnihDokumenata d WHERE d.Naziv = v.Naziv);
INSERT INTO TuristOrganizacijaDolaska (CodeMI, Naziv, Aktivna)
SELECT v.CodeMI, v.Naziv, 1
  FROM (VALUES ('I', 'Osobno'),
               ('A', 'Turistička agencija')) v(CodeMI, Naziv)
 WHERE NOT EXISTS (SELECT 1 FROM TuristOrganizacijaDolaska o WHERE o.Naziv = v.Naziv);
INSERT INTO GranicniPrijelazi (Oznaka, Naziv)
SELECT v.Oznaka, v.Naziv
  FROM (VALUES ('01', 'Bajakovo'),
               ('02', 'Stara Gradiška'),
               ('03', 'Slavonski Brod'),
               ('04', 'Nova Sela'),
               ('05', 'Karasovići'),
               ('06', 'Zračna luka Zagreb'),
               ('07', 'Zračna luka Split'),
               ('08', 'Zračna luka Dubrovnik'),
               ('09', 'Zračna luka Zadar'),
               ('10', 'Zračna luka Pula'),
               ('11', 'Zračna luka Rijeka'),
               ('12', 'Luka Split'),
               ('13', 'Luka Dubrovnik')) v(Oznaka, Naziv)
 WHERE NOT EXISTS (SELECT 1 FROM GranicniPrijelazi g WHERE g.Naziv = v.Naziv);

-- The code lists are reception's. Its bills, offers and charge documents are sales documents,
-- which every program user writes as before (the documents' own guards hold them).
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('GranicniPrijelazi', 'Recepcija', false),
    ('VrsteOsobnihDokumenata', 'Recepcija', false),
    ('TuristOrganizacijaDolaska', 'Recepcija', false),
    ('KategorijeBoravisnePristojbe', 'Recepcija', false)
ON CONFLICT DO NOTHING;
