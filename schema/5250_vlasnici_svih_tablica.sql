-- Every table of the program belongs to a module (or to the administration) in ModuliTablice: a
-- program user writes a table only through the group roles of the modules his rights name
-- (UrediPravaModula), reads the listed tables as every program user does, and a table that no
-- row names is the owner's alone (UrediPravaKorisnika). The tables before this script named the
-- most guarded ones; these are the rest.
--
-- The groups below are the kinds of work that write a table together: the documents and what
-- their triggers keep (stock levels, links, purchase prices) are written by every module that
-- makes documents; the articles' code lists by the modules that keep articles; the partners by
-- every module that enters them. The shared code lists (countries, post codes, municipalities and
-- their income-tax rates, banks, VAT and consumption tax rates, the account kinds, the
-- installation's settings and services) are the administration's: written with the general right
-- "VazniMaticniIFiskalniPodaci" (Modul empty, VazniPodaci). Listed with Modul empty and without
-- VazniPodaci: the owner's own records, read by every program user and written by the owner and
-- his checked functions only. OpcePravo names a general right (a column of Prava) whose holders
-- write the table as well: the settings with "Postavke", the shared registers (countries, post
-- codes, banks, the partners) with "MaticniPodaci".
ALTER TABLE ModuliTablice ADD COLUMN IF NOT EXISTS OpcePravo citext;
-- SvaPisanja: each of the module's write rights writes the table whole (a document a user adds is
-- completed by the program's updates after the insert, as the documents' holds have always let a
-- holder of any of the three; the rows every user's own work keeps).
ALTER TABLE ModuliTablice ADD COLUMN IF NOT EXISTS SvaPisanja boolean NOT NULL DEFAULT false;
-- PristupPise: the module's "Pristup" writes the table whole as well (the till's cashier, whose
-- access right alone lets him ring up, book and pay his receipts into the day's documents; a
-- user's own rows, which whoever works in a module keeps).
ALTER TABLE ModuliTablice ADD COLUMN IF NOT EXISTS PristupPise boolean NOT NULL DEFAULT false;

WITH skupine(skupina, modul) AS (
    VALUES ('dokumenti', 'Prodaja'), ('dokumenti', 'Skladišno poslovanje'), ('dokumenti', 'Nabava'),
           ('dokumenti', 'Proizvodnja'), ('dokumenti', 'POS blagajna'), ('dokumenti', 'Servis'),
           ('dokumenti', 'Recepcija'),
           -- A document's posting marks it and links it with the ledger's voucher.
           ('dokumenti', 'Financijsko knjigovodstvo'), ('dokumenti', 'Neprofitno knjigovodstvo'),
           ('dokumenti', 'Knjigovodstvo obrtnika'), ('dokumenti', 'Glavna blagajna'),
           ('roba', 'Prodaja'), ('roba', 'Skladišno poslovanje'), ('roba', 'Nabava'), ('roba', 'Proizvodnja'),
           ('partneri', 'Prodaja'), ('partneri', 'Skladišno poslovanje'), ('partneri', 'Nabava'),
           ('partneri', 'Proizvodnja'), ('partneri', 'POS blagajna'), ('partneri', 'Servis'),
           ('partneri', 'Recepcija'), ('partneri', 'Financijsko knjigovodstvo'),
           ('partneri', 'Neprofitno knjigovodstvo'), ('partneri', 'Knjigovodstvo obrtnika'),
           ('partneri', 'Glavna blagajna'), ('partneri', 'Kamate'), ('partneri', 'Osnovna sredstva'),
           ('knjige', 'Financijsko knjigovodstvo'), ('knjige', 'Neprofitno knjigovodstvo'),
           ('knjige', 'Knjigovodstvo obrtnika'),
           ('brojevi', 'Prodaja'), ('brojevi', 'Skladišno poslovanje'), ('brojevi', 'Nabava'),
           ('brojevi', 'Proizvodnja'), ('brojevi', 'POS blagajna'), ('brojevi', 'Financijsko knjigovodstvo'),
           ('brojevi', 'Neprofitno knjigovodstvo'), ('brojevi', 'Knjigovodstvo obrtnika'),
           ('brojevi', 'Glavna blagajna'),
           ('place', 'Plaće'), ('place', 'Drugi dohoci'),
           ('nalozi', 'Nalozi za plaćanje'), ('nalozi', 'Plaće'), ('nalozi', 'Drugi dohoci'),
           ('nalozi', 'Financijsko knjigovodstvo'),
           ('racuni', 'Financijsko knjigovodstvo'), ('racuni', 'Nalozi za plaćanje'),
           ('blagajna', 'POS blagajna'), ('blagajna', 'Prodaja'),
           ('uprava', ''),
           ('svi', 'Financijsko knjigovodstvo'), ('svi', 'Knjigovodstvo obrtnika'), ('svi', 'Neprofitno knjigovodstvo'),
           ('svi', 'Kamate'), ('svi', 'Nabava'), ('svi', 'Skladišno poslovanje'), ('svi', 'Proizvodnja'),
           ('svi', 'Prodaja'), ('svi', 'POS blagajna'), ('svi', 'Glavna blagajna'), ('svi', 'Osnovna sredstva'),
           ('svi', 'Kadrovska evidencija'), ('svi', 'Plaće'), ('svi', 'Drugi dohoci'), ('svi', 'Nalozi za plaćanje'),
           ('svi', 'Uredsko poslovanje'), ('svi', 'Putni nalozi'), ('svi', 'Recepcija'), ('svi', 'Servis'),
           ('svi', 'Preraspodjela')),
tablice(tablica, skupina, vazni) AS (
    VALUES
    -- The documents and what hangs on them or their triggers keep.
    ('FakturiranjeZaglavlja', 'dokumenti', false), ('FakturiranjeStavke', 'dokumenti', false),
    ('FakturiranjeZaglavljaDodatno', 'dokumenti', false), ('FakturiranjeZaglavljaReference', 'dokumenti', false),
    ('FakturiranjeZaglavljaVrstePosla', 'dokumenti', false), ('FakturiranjeStavkeAtributi', 'dokumenti', false),
    ('FakturiranjeStavkePozicije', 'dokumenti', false), ('FakturiranjeStavkeSerijskiBrojevi', 'dokumenti', false),
    ('FakturiranjeStanje', 'dokumenti', false), ('FakturiranjeVeze', 'dokumenti', false),
    ('FakturiranjeRacuniOtpremnice', 'dokumenti', false), ('FakturiranjeNabavnaCijena', 'dokumenti', false),
    ('FakturiranjeStatusiBlagajne', 'dokumenti', false), ('InventuraObrade', 'dokumenti', false),
    ('CarineZaglavlja', 'dokumenti', false), ('CarineStavke', 'dokumenti', false),
    ('ProizvodnjaZapisniciIzdatniceVeze', 'dokumenti', false),
    -- The documents' links to the ledgers: made by a document's posting.
    ('FakturiranjeFinancijsko', 'dokumenti', false), ('FakturiranjeFinancijsko', 'knjige', false),
    ('FakturiranjeNeprofitno', 'dokumenti', false), ('FakturiranjeNeprofitno', 'knjige', false),
    -- The numbers reserved while a document or a voucher is entered, and the rows every user's own
    -- work keeps whatever his module: his own settings, his year of the general ledger, the till's
    -- settings of his workstation, the workstation's own row.
    ('FunkcijeRezervacijeBrojeva', 'svi', false), ('Postavke', 'svi', false),
    ('FinancijskoPostavke', 'svi', false), ('POSBlagajnaPostavke', 'svi', false),
    ('RemoteDesktopKlijenti', 'svi', false),
    -- The guests of the reception, written through their view.
    ('RecepcijaGosti', 'dokumenti', false),
    -- The articles' code lists and data.
    ('FakturiranjeAtributi', 'roba', false), ('FakturiranjeAtributiStavke', 'roba', false),
    ('FakturiranjeBrand', 'roba', false), ('FakturiranjeGrupeProizvoda', 'roba', false),
    ('FakturiranjeJediniceMjere', 'roba', false), ('FakturiranjeKlasifikatori', 'roba', false),
    ('FakturiranjeKlasifikatoriAtributi', 'roba', false), ('FakturiranjePozicije', 'roba', false),
    ('FakturiranjeRobaAtributi', 'roba', false), ('FakturiranjeRobaKemikalije', 'roba', false),
    ('FakturiranjeRobaVeznaTablica', 'roba', false), ('FakturiranjeRobaVozila', 'roba', false),
    ('FakturiranjeKEUBOznake', 'roba', false),
    ('ProizvodnjaSastavniceZaglavlja', 'roba', false), ('ProizvodnjaSastavniceStavke', 'roba', false),
    -- The partners, their groups.
    ('PoslovniPartneri', 'partneri', false), ('GrupePoslovnihPartneraZaglavlja', 'partneri', false),
    ('GrupePoslovnihPartneraStavke', 'partneri', false),
    -- The bank accounts of the company and of its partners, which the payment orders pay to.
    ('Racuni', 'racuni', true),
    -- The till's receipts, shifts, positions and its work.
    ('POSBlagajnaZaglavlja', 'blagajna', false), ('POSBlagajnaStavke', 'blagajna', false),
    ('POSBlagajnaStavkeAtributi', 'blagajna', false), ('POSBlagajnaStavkeSerijskiBrojevi', 'blagajna', false),
    ('POSBlagajnaZaduzenjaVeze', 'blagajna', false), ('POSBlagajnaZaglavljaPaymentPOS', 'blagajna', false),
    ('POSBlagajnaStatusiBlagajne', 'blagajna', false), ('POSBlagajnaSmjene', 'blagajna', false),
    ('POSBlagajnaFavorite', 'blagajna', false), ('POSBlagajnaPozicije', 'blagajna', false),
    ('POSBlagajnaProdajniUvjeti', 'blagajna', false),
    ('POSIzvozLogini', 'blagajna', false), ('POSPrinteri', 'blagajna', true), ('POSPrinteriA4', 'blagajna', true),
    ('POSUredjajiKonobara', 'blagajna', true), ('POSUvezeniPaketi', 'blagajna', false),
    ('POSWelmoServiceNarudzbePreuzete', 'blagajna', false),
    ('FakturiranjePrijavaOdjavaDjelatnika', 'blagajna', false),
    ('FakturiranjePrijaveRadnogVremena', 'blagajna', true),
    ('FakturiranjePrijaveRadnogVremenaIznimke', 'blagajna', true),
    -- The payment orders and their code lists.
    ('Nalozi', 'nalozi', false), ('NaloziPredlosci', 'nalozi', false), ('NaloziOpisiPlacanja', 'nalozi', true),
    ('NaloziSifreNamjena', 'nalozi', true), ('NaloziVrsteOsobnihPrimanja', 'nalozi', true),
    -- Payroll's own code lists.
    ('PlacaIdentifikatoriIsplate', 'place', false), ('PlacaJMZarada', 'place', false),
    ('PlacaNacinObracuna', 'place', false), ('PlacaOsnovRSOsiguranja', 'place', false),
    ('PlacaVrsteObracuna', 'place', false), ('PlacaVrsteObveznika', 'place', false),
    -- The shared code lists and the installation's settings: the administration's.
    ('Banke', 'uprava', true), ('Drzave', 'uprava', true), ('Zupanije', 'uprava', true), ('Poste', 'uprava', true),
    ('Opcine', 'uprava', true), ('OpcinePrirez', 'uprava', true), ('PorezneUprave', 'uprava', true),
    ('PorezneUpraveIspostave', 'uprava', true), ('ObliciRadnihOrganizacija', 'uprava', true),
    ('Spolovi', 'uprava', true), ('Strane', 'uprava', true), ('StatusiKnjizenja', 'uprava', true),
    ('Kalendar', 'uprava', true), ('IdentifikacijskeIsprave', 'uprava', true), ('OznakeVlasnistva', 'uprava', true),
    ('PoreziNaDodanuVrijednostZaglavlja', 'uprava', true), ('PoreziNaDodanuVrijednostStavke', 'uprava', true),
    ('PoreziNaPotrosnjuZaglavlja', 'uprava', true), ('PoreziNaPotrosnjuStavke', 'uprava', true),
    ('PoreziNaPotrosnjuAOPOznake', 'uprava', true), ('PoreziNaLuksuzneProizvodeZaglavlja', 'uprava', true),
    ('PoreziNaLuksuzneProizvodeStavke', 'uprava', true), ('eRacunVrsteDokumenata', 'uprava', true),
    ('EStatusi', 'uprava', true), ('PosredniciZaERacune', 'uprava', true), ('KPD', 'uprava', true),
    ('KPDSektori', 'uprava', true), ('FisKatalog', 'uprava', true), ('TipoviKonta', 'uprava', true),
    ('VrsteKonta', 'uprava', true), ('OpisiKonta', 'uprava', true), ('OpisiDokumenataKnjizenja', 'uprava', true),
    ('TipoviDokumenataKnjizenja', 'uprava', true), ('VrsteRacuna', 'uprava', true),
    ('RadneOrganizacijePravnoStiPDV', 'uprava', true), ('OrganizacijskeJedinice', 'uprava', true),
    ('Odjeli', 'uprava', true), ('PostavkeAPI', 'uprava', true), ('PostavkeBackup', 'uprava', true),
    ('PostavkeOpceERacuni', 'uprava', true), ('PostavkeOpceERP', 'uprava', true),
    ('PostavkePaymentPOS', 'uprava', true), ('PostavkeServer', 'uprava', true),
    -- The owner's own records: the rights, the modules, the applied scripts, the lists of guarded
    -- columns, the year-end transfers, the filed VAT returns, the usage and mail logs (written
    -- through the owner's functions).
    ('Prava', 'uprava', false), ('PravaModuli', 'uprava', false), ('Moduli', 'uprava', false),
    ('ModuliTablice', 'uprava', false), ('ModuliTabliceStupci', 'uprava', false),
    ('ShemaSkripte', 'uprava', false), ('ShemaDefinicije', 'uprava', false), ('TajniStupci', 'uprava', false),
    ('StupciUzTajne', 'uprava', false), ('StupciAdministratora', 'uprava', false),
    ('FinancijskoGodisnjiPrijenosi', 'uprava', false), ('NeprofitnoGodisnjiPrijenosi', 'uprava', false),
    ('PDVPredaniObrasci', 'uprava', false), ('PregledAktivnosti', 'uprava', false),
    ('EvidencijaSlanjaMailova', 'uprava', false))
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, SvaPisanja, PristupPise)
SELECT t.tablica, s.modul, t.vazni, t.skupina IN ('dokumenti', 'svi', 'blagajna'),
       t.skupina = 'svi' OR s.modul = 'POS blagajna' AND t.skupina IN ('dokumenti', 'blagajna') AND NOT t.vazni
  FROM tablice t JOIN skupine s ON s.skupina = t.skupina
ON CONFLICT DO NOTHING;
-- The runs past the documents' holds that a general right opens (welmo_putevi.Putevi): the
-- recalculation for corrected prices changes the lines (and the stock and purchase prices their
-- triggers keep), the status control a header's status; the holds keep the rest.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, OpcePravo) VALUES
    ('FakturiranjeStavke', '', false, 'RobnoOmoguciPreracunZbogKorekcije'),
    ('FakturiranjeStanje', '', false, 'RobnoOmoguciPreracunZbogKorekcije'),
    ('FakturiranjeNabavnaCijena', '', false, 'RobnoOmoguciPreracunZbogKorekcije'),
    ('FakturiranjeZaglavlja', '', false, 'KontrolaStatusaDokumenata'),
    -- The general ledger's posting period of a user, set with the settings right.
    ('FinancijskoPostavke', '', false, 'Postavke')
ON CONFLICT DO NOTHING;

-- The tables of one module each.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    -- Sales: its code lists and the partners' terms.
    ('FakturiranjeDjelatnici', 'Prodaja', false), ('FakturiranjeDospijecaPlacanja', 'Prodaja', false),
    ('FakturiranjeFrekvencijeFakturiranja', 'Prodaja', false), ('FakturiranjeKartice', 'Prodaja', false),
    ('FakturiranjeKlaseDokumenata', 'Prodaja', true), ('FakturiranjeNaciniDopreme', 'Prodaja', false),
    ('FakturiranjeNaciniPlacanja', 'Prodaja', true), ('FakturiranjeNamjene', 'Prodaja', false),
    ('FakturiranjeObracuniPDVa', 'Prodaja', true), ('FakturiranjePoslovneJedinicePostotakRuca', 'Prodaja', false),
    ('FakturiranjePoslovniProcesi', 'Prodaja', true), ('FakturiranjeRabatneSkupineZaglavlja', 'Prodaja', false),
    ('FakturiranjeRabatneSkupineStavke', 'Prodaja', false), ('FakturiranjeTecajevi', 'Prodaja', false),
    ('FakturiranjeUgovorniRabatiZaglavlja', 'Prodaja', false), ('FakturiranjeUgovorniRabatiStavke', 'Prodaja', false),
    ('FakturiranjeUlazniDokumenti', 'Nabava', true), ('FakturiranjeValute', 'Prodaja', true),
    ('FakturiranjeVrstePoslaZaglavlja', 'Prodaja', false), ('FakturiranjeVrstePoslaStavke', 'Prodaja', false),
    ('PoslovniPartneriUvjetiProdaje', 'Prodaja', false),
    -- The general ledger.
    ('FinancijskoIzlazniERacuni', 'Financijsko knjigovodstvo', false),
    ('FinancijskoUlazniERacuni', 'Financijsko knjigovodstvo', false),
    ('FinancijskoKompenzacijeZaglavlja', 'Financijsko knjigovodstvo', false),
    ('FinancijskoKompenzacijeStavkeIzlazi', 'Financijsko knjigovodstvo', false),
    ('FinancijskoKompenzacijeStavkeUlazi', 'Financijsko knjigovodstvo', false),
    ('FinancijskoOdveze', 'Financijsko knjigovodstvo', false), ('FinancijskoVeze', 'Financijsko knjigovodstvo', false),
    ('FinancijskoR2Veze', 'Financijsko knjigovodstvo', false),
    ('FinancijskoPredlozakZaglavlja', 'Financijsko knjigovodstvo', false),
    ('FinancijskoPredlozakStavke', 'Financijsko knjigovodstvo', false),
    ('FinancijskoProjekti', 'Financijsko knjigovodstvo', false),
    ('FinancijskoStatusi', 'Financijsko knjigovodstvo', true),
    ('FinancijskoZatvaranjaKlasa', 'Financijsko knjigovodstvo', true),
    ('FinancijskoZavrsniFinancijskiIzvjestaj', 'Financijsko knjigovodstvo', false),
    ('KontniPlanKontaIspravka', 'Financijsko knjigovodstvo', true),
    ('KontniPlanOkvirni', 'Financijsko knjigovodstvo', true),
    ('MjestaTroska', 'Financijsko knjigovodstvo', true),
    -- The non-profit ledger.
    ('NeprofitnoFondovi', 'Neprofitno knjigovodstvo', true),
    ('NeprofitnoKontniPlanKontaIspravka', 'Neprofitno knjigovodstvo', true),
    ('NeprofitnoOdveze', 'Neprofitno knjigovodstvo', false), ('NeprofitnoVeze', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoPredlozakZaglavlja', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoPredlozakStavke', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoZatvaranjaKlasa', 'Neprofitno knjigovodstvo', true),
    -- The craftsmen's books.
    ('ObrtniciOdveze', 'Knjigovodstvo obrtnika', false), ('ObrtniciVeze', 'Knjigovodstvo obrtnika', false),
    -- Interest.
    ('KamateZaglavlja', 'Kamate', false), ('KamateRacuni', 'Kamate', false), ('KamateUplate', 'Kamate', false),
    ('KamateMetode', 'Kamate', true), ('KamateTipoviStopa', 'Kamate', true),
    ('KamateStopeZaglavlja', 'Kamate', true), ('KamateStopeStavke', 'Kamate', true),
    -- Fixed assets.
    ('OsnovnaZaglavlja', 'Osnovna sredstva', false), ('OsnovnaStavke', 'Osnovna sredstva', false),
    ('OsnovnaObracunAmortizacije', 'Osnovna sredstva', false),
    ('OsnovnaAmortizacijskeSkupine', 'Osnovna sredstva', true), ('OsnovnaDokumenti', 'Osnovna sredstva', true),
    ('OsnovnaKnjige', 'Osnovna sredstva', true), ('OsnovnaNamjene', 'Osnovna sredstva', false),
    ('OsnovnaNosiociTroska', 'Osnovna sredstva', false), ('OsnovnaVrsteKnjiga', 'Osnovna sredstva', true),
    -- Production's delivery vehicles.
    ('ProizvodnjaDostavnaVozila', 'Proizvodnja', false),
    -- The service's work orders' code lists.
    ('ServisKlasifikatoriPredmetaRadnihNaloga', 'Servis', false),
    ('ServisOpisiRadnihNaloga', 'Servis', false), ('ServisPredmetiRadnihNaloga', 'Servis', false),
    ('ServisVrstePredmetaRadnihNaloga', 'Servis', false)
ON CONFLICT DO NOTHING;

UPDATE ModuliTablice SET OpcePravo = 'Postavke'
 WHERE Modul = '' AND Tablica IN ('PostavkeOpce', 'PostavkeAPI', 'PostavkeBackup', 'PostavkeOpceERacuni',
                                  'PostavkeOpceERP', 'PostavkePaymentPOS', 'PostavkeServer');
UPDATE ModuliTablice SET OpcePravo = 'MaticniPodaci'
 WHERE Modul = '' AND Tablica IN ('Banke', 'Drzave', 'Zupanije', 'Poste', 'Spolovi', 'Kalendar', 'IdentifikacijskeIsprave',
                                  'OznakeVlasnistva', 'ObliciRadnihOrganizacija', 'PorezneUprave',
                                  'PorezneUpraveIspostave', 'OrganizacijskeJedinice', 'Odjeli');
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci, OpcePravo) VALUES
    ('PoslovniPartneri', '', false, 'MaticniPodaci'), ('GrupePoslovnihPartneraZaglavlja', '', false, 'MaticniPodaci'),
    ('GrupePoslovnihPartneraStavke', '', false, 'MaticniPodaci')
ON CONFLICT DO NOTHING;

-- The usage log and the e-mail log are appended to through the owner's functions only.
\i administracija/upisiaktivnost.sql
\i administracija/upisislanjemaila.sql
