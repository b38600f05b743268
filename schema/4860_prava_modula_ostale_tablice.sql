-- The rest of the modules' tables held by their rights (4850): the cash desk's documents, the
-- selling price lists, each module's settings, the exchange rates and the tax books, the VAT books
-- of the three ledgers, the human resources' and the payroll's registers. Only the module whose
-- "Dodavanje"/"Izmjena"/"Brisanje" lets a user do that work writes them from now on;
-- "VazniMaticniIFiskalniPodaci" writes what is listed with VazniPodaci as well.
--
-- Left open on purpose:
-- - the sales and stock documents (FakturiranjeZaglavlja, FakturiranjeStavke and what hangs on
--   them): the till books its receipts into the day's sales document and closes it as the cashier,
--   so they are every document module's and the till's at once;
-- - the per-user rows the program writes for every user whatever his rights: the user's own
--   settings (Postavke), the general ledger's settings row (the login's switch of the year, the
--   ledger's settings form; its period is held by FinancijskoPostavke_razdoblje), the till's own
--   settings of a workstation and of a cashier (POSBlagajnaPostavke and the till's start).
-- - the tables a trigger writes on behalf of every module (stock levels, links, the marks of
--   posted documents).

-- A document item's own selling-price entries go with it whoever deletes the item: the trigger
-- that deletes them (ObrisiCijeneObrisanihStavki) runs as the owner, so the price lists can be
-- held.

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    -- The cash desk: its documents and items, their links to the ledgers, its kinds and settings.
    ('BlagajnaZaglavlja', 'Glavna blagajna', false),
    ('BlagajnaStavke', 'Glavna blagajna', false),
    ('BlagajnaFinancijsko', 'Glavna blagajna', false),
    ('BlagajnaNeprofitno', 'Glavna blagajna', false),
    ('BlagajnaDokumenti', 'Glavna blagajna', true),
    ('BlagajnaVrste', 'Glavna blagajna', true),
    ('BlagajnaVrsteDokumenata', 'Glavna blagajna', true),
    ('BlagajnaUsluge', 'Glavna blagajna', true),
    ('BlagajnaPostavke', 'Glavna blagajna', true),
    -- The selling price lists: kept by sales, stock and purchasing (a goods-received note's own
    -- list goes with the note) and by the till's price-list screen.
    ('FakturiranjeProdajniCjenikZaglavlja', 'Prodaja', false),
    ('FakturiranjeProdajniCjenikZaglavlja', 'Skladišno poslovanje', false),
    ('FakturiranjeProdajniCjenikZaglavlja', 'Nabava', false),
    ('FakturiranjeProdajniCjenikZaglavlja', 'POS blagajna', false),
    ('FakturiranjeProdajniCjenikStavke', 'Prodaja', false),
    ('FakturiranjeProdajniCjenikStavke', 'Skladišno poslovanje', false),
    ('FakturiranjeProdajniCjenikStavke', 'Nabava', false),
    ('FakturiranjeProdajniCjenikStavke', 'POS blagajna', false),
    -- The tills themselves: the till's set-up.
    ('POSBlagajnaBlagajne', 'POS blagajna', true),
    -- Each module's settings.
    ('PostavkeOpce', '', true),
    ('PlacaPostavke', 'Plaće', true),
    ('SkladisnoPostavke', 'Skladišno poslovanje', true),
    ('NabavaPostavke', 'Nabava', true),
    ('ProizvodnjaPostavke', 'Proizvodnja', true),
    ('KamatePostavke', 'Kamate', true),
    ('NeprofitnoPostavke', 'Neprofitno knjigovodstvo', true),
    ('ObrtniciPostavke', 'Knjigovodstvo obrtnika', true),
    -- Currencies and their exchange rates: administration and the general ledger.
    ('Valute', '', true),
    ('Valute', 'Financijsko knjigovodstvo', true),
    ('ValuteTecajevi', '', true),
    ('ValuteTecajevi', 'Financijsko knjigovodstvo', true),
    -- The tax books and their descriptions.
    ('PorezneKnjige', 'Financijsko knjigovodstvo', true),
    ('OpisiPoreznihKnjiga', 'Financijsko knjigovodstvo', true),
    -- The VAT books of the three ledgers.
    ('FinancijskoURA', 'Financijsko knjigovodstvo', false),
    ('FinancijskoIRA', 'Financijsko knjigovodstvo', false),
    ('NeprofitnoURA', 'Neprofitno knjigovodstvo', false),
    ('NeprofitnoIRA', 'Neprofitno knjigovodstvo', false),
    ('ObrtniciURA', 'Knjigovodstvo obrtnika', false),
    ('ObrtniciIRA', 'Knjigovodstvo obrtnika', false)
ON CONFLICT DO NOTHING;

-- Human resources: the employees and what hangs on them, and their code lists. Human resources,
-- payroll and other income keep them, as their row policies (2600) already say.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
SELECT t.Tablica, m.Modul, false
  FROM (VALUES ('KadrovskaDjelatnici'), ('KadrovskaDjelatniciPrebivalista'),
               ('KadrovskaDjelatniciClanoviObitelji'), ('KadrovskaDjelatniciGodisnjiOdmori'),
               ('KadrovskaDjelatniciOslobodjenja'), ('KadrovskaDjelatniciRadnaMjesta'),
               ('KadrovskaDjelatniciZaposlenja'), ('KadrovskaDjelatniciObavijesti'),
               ('KadrovskaBenificiraniStaz'), ('KadrovskaOsobniOdbitak'), ('KadrovskaOznakeRadnihVremena'),
               ('KadrovskaRadnaMjesta'), ('KadrovskaRadnaVremena'), ('KadrovskaSrodstva'),
               ('KadrovskaStatusiDjelatnika'), ('KadrovskaStrucneSpreme')) t(Tablica)
 CROSS JOIN (VALUES ('Kadrovska evidencija'), ('Plaće'), ('Drugi dohoci')) m(Modul)
ON CONFLICT DO NOTHING;

-- Payroll and other income: the runs, the employees' deductions and loans, and the code lists
-- (the employees' contributions, taxes and loans also with human resources, as 2600's policies).
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
SELECT t.Tablica, m.Modul, false
  FROM (VALUES ('PlacaZaglavlja'), ('PlacaStavke'), ('PlacaDjelatnikDoprinos'), ('PlacaDjelatnikPorez'),
               ('PlacaDjelatnikObustave'), ('PlacaKrediti'), ('PlacaKreditiPrometna'), ('PlacaObustave'),
               ('PlacaObustavePrometna'), ('PlacaDoprinosi'), ('PlacaDoprinosiPrometna'),
               ('PlacaDoprinosiStavke'), ('PlacaOsnovniDoprinosi'), ('PlacaOsnovniDoprinosiStavke'),
               ('PlacaPorezi'), ('PlacaKrizniPorezi'), ('PlacaGrupaDoprinosa'), ('PlacaGrupaPoreza'),
               ('PlacaObracunParametri'), ('PlacaPredlosci'), ('PlacaVrsteZarada'), ('PlacaVrsteDohotka'),
               ('PlacaNaciniIsplate'), ('PlacaKreditori'), ('PlacaPodnositeljiInvaliditet'),
               ('PlacaIdentifikatorObrazacIp'), ('PlacaIdentifikatoriObrazacId')) t(Tablica)
 CROSS JOIN (VALUES ('Plaće'), ('Drugi dohoci')) m(Modul)
UNION ALL
SELECT t.Tablica, 'Kadrovska evidencija', false
  FROM (VALUES ('PlacaDjelatnikDoprinos'), ('PlacaDjelatnikPorez'), ('PlacaKrediti')) t(Tablica)
ON CONFLICT DO NOTHING;

INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES
    -- The marks of a running import and of the dial-up link, which every user's session keeps.
    ('PostavkeOpce', 'DialUp'),
    ('PostavkeOpce', 'POSUvozTrenutnoAktivan')
ON CONFLICT DO NOTHING;
